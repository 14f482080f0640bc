#include "platform/qt/help_viewer.h"

namespace qtface {

struct HelpViewer::Impl {};

HelpViewer::HelpViewer() : d(std::make_unique<Impl>()) {}
HelpViewer::~HelpViewer() = default;

void HelpViewer::command(const QString&, int, const QString&) {}

}  // namespace qtface
