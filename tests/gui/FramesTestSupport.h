#pragma once

// Helpers shared by the window tests of the frames and the material manager.

#include "ProgramState.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace orvex::test {

// The program's state is large (the whole main library); keep it off the stack.
inline std::unique_ptr<ProgramState> MakeState() {
    return std::make_unique<ProgramState>();
}

// Runs `answer` on the next modal window that opens (a dialog or a message box), as a person
// answering it would. Polls, since the window opens only once the caller's exec() is running.
inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// The accessible name of every control reachable with Tab under `root`, empty names included.
inline QStringList UnnamedControls(QWidget* root) {
    QStringList unnamed;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                                       : widget->objectName());
    }
    return unnamed;
}

} // namespace orvex::test
