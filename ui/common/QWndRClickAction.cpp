#include "ui/common/QWndRClickAction.h"

namespace Wyn {

QWndRClickAction::QWndRClickAction(QObject* parent) : QObject(parent) {}

QWndRClickAction::~QWndRClickAction() = default;

} // namespace Wyn
