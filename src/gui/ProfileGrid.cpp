#include "ProfileGrid.h"

#include <QKeyEvent>

namespace orvex {

ProfileGrid::ProfileGrid(QWidget* parent) : QTableWidget(parent) {
    connect(this, &QTableWidget::itemChanged, this, [this] { emit cellsEdited(); });
}

QPoint ProfileGrid::NextCellDown(int row, int column, int rows, int columns) {
    if (row + 1 < rows)
        return {column, row + 1};
    if (column + 1 < columns)
        return {column + 1, 0};
    return {column, row};
}

void ProfileGrid::MoveDown() {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QPoint next = NextCellDown(current.row(), current.column(), rowCount(), columnCount());
    setCurrentCell(next.y(), next.x());
}

void ProfileGrid::ClearSelectedCells() {
    const QList<QTableWidgetItem*> items = selectedItems();
    {
        const QSignalBlocker block(this);
        for (QTableWidgetItem* item : items)
            item->setText(QString());
    }
    viewport()->update();
    if (!items.isEmpty())
        emit cellsEdited();
}

void ProfileGrid::keyPressEvent(QKeyEvent* event) {
    if (state() != EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            MoveDown();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            ClearSelectedCells();
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void ProfileGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The delegate ends an edit with SubmitModelCache exactly when Enter was pressed.
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    QTableWidget::closeEditor(editor, enter ? QAbstractItemDelegate::NoHint : hint);
    if (enter)
        MoveDown();
}

} // namespace orvex
