// Shapes and lines: small widgets that paint themselves from a copy of the
// model's look (so a widget that outlives its model still paints sanely).
// Like the original platform's graphical controls they let the mouse through.
#include "platform/qt/form_face.h"

#include <QPainter>
#include <QPaintEvent>

namespace qtface {

namespace {

// Shapes 2 and 3 are drawn as ellipses, 4 and 5 as rounded rectangles, and the rest as plain
// rectangles; 1, 3 and 5 are the equal-sided ones. The order of the fields matters, because
// ShapeFace::take fills them by position.
struct ShapeLook {
  int shape = 0;
  int fillStyle = 1;
  bool opaque = false;
  QColor back, fill, border;
  int borderWidth = 1;
};

// Style 1 and unlisted values give no brush, which leaves the inside unfilled.
Qt::BrushStyle fillPattern(int fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;  // upward diagonal
    case 5: return Qt::FDiagPattern;  // downward diagonal
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

class ShapeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  ShapeLook look;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int bw = std::max(1, look.borderWidth);
    // The pen is centred on the outline, so the rectangle is inset by half its width. In a widget
    // 100 wide with a border of 4 it runs from 2 to 98, and the stroke just reaches both edges.
    QRectF r(bw / 2.0, bw / 2.0, width() - bw, height() - bw);
    // Squares and circles take the shorter side, centred.
    if (look.shape == 1 || look.shape == 3 || look.shape == 5) {
      const double side = std::min(r.width(), r.height());
      r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // Plain rectangles and squares go without smoothing, which keeps their straight edges sharp.
    if (look.shape >= 2) p.setRenderHint(QPainter::Antialiasing);
    auto draw = [&] {
      if (look.shape == 2 || look.shape == 3)
        p.drawEllipse(r);
      else if (look.shape == 4 || look.shape == 5)
        p.drawRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6);
      else
        p.drawRect(r);
    };
    p.setPen(Qt::NoPen);
    // The back colour goes down first and without an outline, so that it shows through the gaps of
    // a hatched fill. Without it, whatever lies behind the widget shows there.
    if (look.opaque) {
      p.setBrush(look.back);
      draw();
    }
    p.setBrush(QBrush(look.fill, fillPattern(look.fillStyle)));
    QPen pen(look.border, bw);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    draw();
  }
};

class ShapeFace : public ControlFace {
 public:
  ShapeFace(FormFace& o, forms::Shape& s) : ControlFace(o, s), shape_(new ShapeWidget(o.containerWidget(s.container()))) {
    shape_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setWidget(shape_, true);
  }

 private:
  void applyStyle() override { take(); }
  void applyColors() override { take(); }
  // Copies the whole look whichever property changed, and then asks for a repaint, as the
  // assignment alone triggers none.
  void take() {
    const auto& s = static_cast<forms::Shape&>(control_);
    shape_->look = {s.shape(),       s.fillStyle(),         s.backStyle() == 1, toQColor(s.backColor()),
                    toQColor(s.fillColor()), toQColor(s.borderColor()), s.borderWidth()};
    shape_->update();
  }
  ShapeWidget* shape_;
};

class LineWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint from, to;  // in the widget
  QColor color;
  int width = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Flat caps end the stroke at the two points, so a thick line gets no longer.
    p.setPen(QPen(color, std::max(1, width), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
  }
};

// A line draws from (x1, y1) to (x2, y2) of its container; its widget covers
// just the span of the two points.
class LineFace : public ControlFace {
 public:
  LineFace(FormFace& o, forms::Line& l) : ControlFace(o, l), line_(new LineWidget(o.containerWidget(l.container()))) {
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setWidget(line_, true);
  }

 private:
  forms::Line& model() const { return static_cast<forms::Line&>(control_); }
  // Sizes the widget around the line and restates both points relative to its corner. From (10,
  // 10) to (50, 30) with a border width of 2, the rectangle runs from (8, 8) to (52, 32), from
  // becomes (2, 2) and to becomes (42, 22).
  void applyGeometry() override {
    const forms::Line& l = model();
    const QPoint a = QPoint(twips().x(l.x1()), twips().y(l.y1())) + origin();
    const QPoint b = QPoint(twips().x(l.x2()), twips().y(l.y2())) + origin();
    const int m = std::max(1, l.borderWidth());
    // The points may come in either order, hence normalized(). The margin leaves room for the
    // stroke, and gives a level or upright line some thickness to be painted in.
    const QRect r = QRect(a, b).normalized().adjusted(-m, -m, m, m);
    line_->from = a - r.topLeft();
    line_->to = b - r.topLeft();
    if (line_->geometry() != r) line_->setGeometry(r);
    // A new colour leaves the rectangle as it was, so the repaint must be asked for here.
    line_->update();
  }
  void applyStyle() override { applyColors(); }
  void applyColors() override {
    line_->color = toQColor(model().borderColor());
    line_->width = model().borderWidth();
    // The border width sets the margin around the line, so the geometry follows every change of
    // look; this also brings the repaint.
    applyGeometry();
  }
  LineWidget* line_;
};

}  // namespace

// The face classes are local to this file, so callers get them only as a ControlFace.
std::unique_ptr<ControlFace> makeShapeFace(FormFace& owner, forms::Shape& c) {
  return std::make_unique<ShapeFace>(owner, c);
}

std::unique_ptr<ControlFace> makeLineFace(FormFace& owner, forms::Line& c) {
  return std::make_unique<LineFace>(owner, c);
}

}  // namespace qtface
