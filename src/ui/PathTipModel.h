#pragma once

#include <QFileSystemModel>

namespace tarnwick {

// A file system model whose items carry their full path as a tooltip, so that a name cut
// short in a narrow list can still be read.
class PathTipModel : public QFileSystemModel {
    Q_OBJECT

public:
    using QFileSystemModel::QFileSystemModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole) return filePath(index);
        return QFileSystemModel::data(index, role);
    }
};

}  // namespace tarnwick
