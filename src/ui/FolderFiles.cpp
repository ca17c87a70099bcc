#include "ui/FolderFiles.h"

#include <QFileSystemModel>

namespace tarnwick {

FolderFiles::FolderFiles(QFileSystemModel* model, QObject* parent) : QSortFilterProxyModel(parent) {
    setSourceModel(model);
}

QFileSystemModel* FolderFiles::fileSystem() const {
    return static_cast<QFileSystemModel*>(sourceModel());
}

QModelIndex FolderFiles::showFolder(const QString& path) {
    folder_ = fileSystem()->setRootPath(path);
    invalidateFilter();
    return mapFromSource(folder_);
}

bool FolderFiles::filterAcceptsRow(int row, const QModelIndex& parent) const {
    // Folders above the listed one stay, so that the list can have it as its root.
    return parent != folder_ || !fileSystem()->isDir(fileSystem()->index(row, 0, parent));
}

}  // namespace tarnwick
