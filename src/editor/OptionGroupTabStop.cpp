// One tab stop for a group of option buttons, on its selected option.
#include "editor/OptionGroupTabStop.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace zeto {

namespace {

void MoveTabStop(const QButtonGroup& group) {
    const QList<QAbstractButton*> options = group.buttons();
    QAbstractButton* stop = group.checkedButton();
    if (stop == nullptr && !options.isEmpty()) {
        stop = options.constFirst();
    }
    for (QAbstractButton* option : options) {
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace

void KeepTabStopOnSelectedOption(QButtonGroup& group) {
    QObject::connect(&group, &QButtonGroup::buttonToggled, &group,
                     [&group] { MoveTabStop(group); });
    MoveTabStop(group);
}

}  // namespace zeto
