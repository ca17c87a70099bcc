#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;

namespace tarnwick {

// What the open and the save dialog share: a folder tree and the list of its folder's files
// that follow each other, a name box that a click on a file fills, OK and Cancel. Each showing
// starts in the current directory. The result is the full path of the chosen file, empty after
// Cancel or an OK without a name; closing the window keeps the path the dialog started with.
class FileDialog : public QDialog {
    Q_OBJECT

public:
    QString fileName() const { return fileName_; }
    // The folder shown in the folder tree.
    QString folder() const { return folder_; }
    // Shows that folder in the tree and its files in the list.
    void openFolder(const QString& path);

protected:
    // Places of the controls in twips.
    struct Layout {
        QSize client;
        QRect prompt, name, ok, cancel, files, folders;
    };

    FileDialog(const char* name, const QString& caption, const QString& prompt,
               const Layout& layout, const QString& previousFileName, QWidget* parent);

    // The name that OK adds to the folder, or empty when OK chooses nothing.
    virtual QString chosenName() const = 0;

    QLineEdit* nameBox() const { return nameBox_; }
    // The file selected in the list, or empty.
    QString selectedFile() const;

private:
    void buildControls(const QString& prompt, const Layout& layout);
    void showFolder(const QModelIndex& index);
    void accepted();
    void cancelled();

    QString fileName_;
    QString folder_;
    QLineEdit* nameBox_ = nullptr;
    QListView* files_ = nullptr;
    QTreeView* folders_ = nullptr;
    QFileSystemModel* fileModel_ = nullptr;
    QFileSystemModel* folderModel_ = nullptr;
};

}  // namespace tarnwick
