#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;

namespace tarnwick {

class FolderFiles;

// What the open and the save dialog share: a folder tree and the list of its folder's files
// that follow each other, a name box that choosing a file fills, OK and Cancel. Each showing
// starts in the current directory, with that folder in sight, selected and opened. The result is
// the full path of the chosen file, empty after Cancel, Escape, the close box or an OK without a
// name.
class FileDialog : public QDialog {
    Q_OBJECT

public:
    QString fileName() const { return fileName_; }
    // The folder shown in the folder tree.
    QString folder() const { return folder_; }
    // Shows that folder in the tree and its files in the list.
    void openFolder(const QString& path);

    // Cancel, Escape and the close box all choose nothing.
    void reject() override;

protected:
    // Places of the controls in twips.
    struct Layout {
        QSize client;
        QRect prompt, name, ok, cancel, files, folders;
    };

    FileDialog(const char* name, const QString& caption, const QString& prompt,
               const Layout& layout, QWidget* parent);

    // The name that OK adds to the folder, or empty when OK chooses nothing.
    virtual QString chosenName() const = 0;
    // A file was selected in the list, by a click or by the keys, or the selection went (name
    // empty). Choosing a file puts its name in the box; a typed name stays when the list loses
    // its selection.
    virtual void listSelectionChanged(const QString& name);

    QLineEdit* nameBox() const { return nameBox_; }
    // The file selected in the list, or empty.
    QString selectedFile() const;
    // Selects the listed file of that name; with no such file, nothing is selected.
    void selectFile(const QString& name);

private:
    void buildControls(const QString& prompt, const Layout& layout);
    void buildFileList(const Layout& layout);
    void buildFolderTree(const Layout& layout);
    void keepCurrentFolderInSight();
    // Brings the current folder back into sight after the folders under changed moved, when
    // changed is the current folder's parent or a folder above it (the invalid index for all).
    void keepInSightWhenAbove(const QModelIndex& changed);
    void showFolder(const QModelIndex& index);
    void accepted();

    QString fileName_;
    QString folder_;
    QLineEdit* nameBox_ = nullptr;
    QListView* files_ = nullptr;
    QTreeView* folders_ = nullptr;
    QFileSystemModel* fileModel_ = nullptr;
    FolderFiles* folderFiles_ = nullptr;
    QFileSystemModel* folderModel_ = nullptr;
};

}  // namespace tarnwick
