#pragma once

#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

class QFileSystemModel;

namespace tarnwick {

// The files of one folder of a file system model, without its subfolders. The model itself
// keeps the folders on the way to a folder it has listed, even under a filter for files, so
// that after going up the list would show the folder just left.
class FolderFiles : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit FolderFiles(QFileSystemModel* model, QObject* parent = nullptr);

    // Lists the folder at path; returns its index here, the root of the list.
    QModelIndex showFolder(const QString& path);
    QFileSystemModel* fileSystem() const;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QPersistentModelIndex folder_;
};

}  // namespace tarnwick
