#pragma once
// The common dialogs behind properties: the caller creates an object, sets
// properties, calls a show method and reads the results from the properties.
// The show methods return nothing; the file, colour and print dialogs never
// throw (a fault ends the call quietly, leaving what was already stored), the
// font dialog and the help call let a fault (no owner window) reach the caller.
//
// Every dialog is asked of the window system of the window that Form names,
// so the dialogs are real under Qt and scripted in tests.

#include "platform/forms/control.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace forms {
class Form;
}

namespace reports {

// A fault the caller sees: a show method that needs the owner window before
// Form was set, or a HelpKey that is no number.
struct CommonDlgError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The error numbers the class itself reports (beside those of the window system).
enum CommonDlgErrNumber : std::int32_t {
  // The chosen path does not fit in the file-name buffer (MaxFileSize - 1 bytes).
  cdlBufferTooSmall = 20476,
  // The chosen path has a character the file-name buffer's code page cannot hold.
  cdlInvalidFileName = 20477,
};

class cCommonDlg {
 public:
  // InitDir starts as the current folder.
  cCommonDlg();

  // The filter list: "|" separates descriptions and patterns; stored with NUL
  // separators and a closing NUL.
  void setFilter(const QString& strNewFilter);
  // The stored list (not a property the caller reads; the dialogs and tests do).
  const QString& storedFilter() const { return filter_; }
  // Size in bytes of the file-name buffer, the closing NUL included.
  void setMaxFileSize(std::int32_t lngNewMaxFileSize) { maxFileSize_ = lngNewMaxFileSize; }
  void setDialogTitle(const QString& strNewDialogTitle) { dialogTitle_ = strNewDialogTitle; }

  void ShowOpen();
  void ShowSave();

  void setInitDir(const QString& strNewInitDir) { initDir_ = strNewInitDir; }

  const QString& FileName() const { return fileName_; }
  void setFileName(const QString& strNewFileName) { fileName_ = strNewFileName; }
  void setFilterIndex(std::int16_t intNewFilterIndex) { filterIndex_ = intNewFilterIndex; }
  void setFlags(std::int32_t lngNewFlags) { flags_ = lngNewFlags; }
  void setDefaultExt(const QString& strNewDefaultExt) { defaultExt_ = strNewDefaultExt; }
  void setFileTitle(const QString& strNewFileTitle) { fileTitle_ = strNewFileTitle; }

  void ShowColor();
  // A 24-bit RGB value with red in the lowest byte.
  std::int32_t Color() const { return color_; }
  void setColor(std::int32_t lngNewColor) { color_ = lngNewColor; }

  void ShowFont();
  void ShowHelp();
  void ShowPrinter();

  const QString& HelpFile() const { return helpFile_; }
  void setHelpFile(const QString& strNewHelpFile) { helpFile_ = strNewHelpFile; }
  std::int32_t HelpCommand() const { return helpCommand_; }
  void setHelpCommand(std::int32_t lngNewHelpCommand) { helpCommand_ = lngNewHelpCommand; }
  std::int32_t HelpContext() const { return helpContext_; }
  void setHelpContext(std::int32_t lngNewHelpContext) { helpContext_ = lngNewHelpContext; }
  // Decimal text outside, a whole number inside; a text that is no number
  // throws CommonDlgError.
  QString HelpKey() const;
  void setHelpKey(const QString& strNewHelpKey);

  // The owner of every dialog; setting it copies the window's font into the
  // six font properties.
  forms::Form* Form() const { return form_; }
  void setForm(forms::Form* NewForm);

  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bolNewFontBold) { fontBold_ = bolNewFontBold; }
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool bolNewFontItalic) { fontItalic_ = bolNewFontItalic; }
  const QString& FontName() const { return fontName_; }
  void setFontName(const QString& strNewFontName) { fontName_ = strNewFontName; }
  std::int16_t FontSize() const { return fontSize_; }
  void setFontSize(std::int16_t intNewFontSize) { fontSize_ = intNewFontSize; }
  bool FontStrikethru() const { return fontStrikethru_; }
  void setFontStrikethru(bool bolNewFontStrikethru) { fontStrikethru_ = bolNewFontStrikethru; }
  bool FontUnderline() const { return fontUnderline_; }
  void setFontUnderline(bool bolNewFontUnderline) { fontUnderline_ = bolNewFontUnderline; }

  std::int32_t Max() const { return max_; }
  void setMax(std::int32_t lngNewMax) { max_ = lngNewMax; }
  std::int32_t Min() const { return min_; }
  void setMin(std::int32_t lngNewMin) { min_ = lngNewMin; }

  bool CancelError() const { return cancelError_; }
  void setCancelError(bool bolNewCancelErr) { cancelError_ = bolNewCancelErr; }

  // 1 open, 2 save, 3 colour, 4 font, 5 print, 6 help: stores the number and
  // runs that dialog; any other number is only stored.
  std::int16_t Action() const { return action_; }
  void setAction(std::int16_t intNewAction);

  bool CancelButton() const { return cancelButton_; }
  QString ErrDescription() const;
  std::int32_t ErrNumber() const { return errNumber_; }

  std::int32_t hDC() const { return hDC_; }
  void sethDC(std::int32_t lngNewhDC) { hDC_ = lngNewhDC; }
  std::int32_t FromPage() const { return fromPage_; }
  void setFromPage(std::int32_t lngNewFromPage) { fromPage_ = lngNewFromPage; }
  std::int32_t ToPage() const { return toPage_; }
  void setToPage(std::int32_t lngNewToPage) { toPage_ = lngNewToPage; }
  std::int32_t Copies() const { return copies_; }
  void setCopies(std::int32_t lngNewCopies) { copies_ = lngNewCopies; }
  std::int32_t PrinterDefault() const { return printerDefault_; }
  void setPrinterDefault(std::int32_t lngNewPrinterDefault) { printerDefault_ = lngNewPrinterDefault; }

  // The return value of the last file, colour or print dialog: 0 cancelled
  // or failed, 1 chosen, other values an error (ErrNumber says which).
  std::int32_t rawResult() const { return rawResult_; }
  // FileTitle has no reader for callers; tests look at what the dialog left.
  const QString& storedFileTitle() const { return fileTitle_; }

  // The text ErrDescription gives for an error number.
  static QString errDescriptionOf(std::int32_t number);

 private:
  void ShowFileDialog(int action);
  // Starts the file, colour or print dialog: stores the action, clears the
  // result and the error; false when there is no owner window.
  bool beginDialog(std::int16_t action);
  // The owner window; without one the call throws.
  forms::Form& ownerForm() const;

  QString filter_;
  std::int32_t maxFileSize_ = 255;
  QString dialogTitle_;
  QString initDir_;
  QString fileName_;
  std::int16_t filterIndex_ = 0;
  std::int32_t flags_ = 0;
  QString defaultExt_;
  QString fileTitle_;
  std::int32_t color_ = 0;
  QString helpFile_;
  std::int32_t helpCommand_ = 0;
  std::int32_t helpContext_ = 0;
  std::int32_t helpKey_ = 0;
  forms::Form* form_ = nullptr;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  QString fontName_;
  std::int16_t fontSize_ = 0;
  bool fontStrikethru_ = false;
  bool fontUnderline_ = false;
  std::int32_t max_ = 0;
  std::int32_t min_ = 0;
  bool cancelError_ = false;
  std::int16_t action_ = 0;
  bool cancelButton_ = false;
  std::int32_t errNumber_ = 0;
  std::int32_t hDC_ = 0;
  std::int32_t fromPage_ = 0;
  std::int32_t toPage_ = 0;
  std::int32_t copies_ = 0;
  std::int32_t printerDefault_ = 0;
  std::int32_t rawResult_ = 0;
};

}  // namespace reports
