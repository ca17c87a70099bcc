#include "ui/FileDialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include "ui/Twips.h"

namespace tarnwick {
namespace {

QRect pixelRect(const QRect& twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

FileDialog::FileDialog(const char* name, const QString& caption, const QString& prompt,
                       const Layout& layout, const QString& previousFileName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fileName_(previousFileName) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(twipsSize(layout.client.width(), layout.client.height()));
    buildControls(prompt, layout);
    openFolder(QDir::currentPath());
}

void FileDialog::buildControls(const QString& prompt, const Layout& layout) {
    auto* label = new QLabel(prompt, this);
    label->setObjectName("Label1");
    label->setGeometry(pixelRect(layout.prompt));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName("txtFileName");
    nameBox_->setGeometry(pixelRect(layout.name));

    // Every file of the folder, no pattern; hidden files stay hidden as everywhere else.
    fileModel_ = new QFileSystemModel(this);
    fileModel_->setFilter(QDir::Files);
    files_ = new QListView(this);
    files_->setObjectName("File1");
    files_->setGeometry(pixelRect(layout.files));
    files_->setModel(fileModel_);
    files_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    folderModel_ = new QFileSystemModel(this);
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderModel_->setRootPath(QDir::rootPath());
    folders_ = new QTreeView(this);
    folders_->setObjectName("Dir1");
    folders_->setGeometry(pixelRect(layout.folders));
    folders_->setModel(folderModel_);
    folders_->setHeaderHidden(true);
    for (int column = 1; column < folderModel_->columnCount(); ++column) {
        folders_->hideColumn(column);
    }
    folders_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setGeometry(pixelRect(layout.ok));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    cancel->setGeometry(pixelRect(layout.cancel));

    setTabOrder(nameBox_, files_);
    setTabOrder(files_, folders_);
    setTabOrder(folders_, cancel);
    setTabOrder(cancel, ok);
    nameBox_->setFocus();

    // The tree fills in the background; keep the current folder in sight as it grows.
    connect(folderModel_, &QFileSystemModel::directoryLoaded, this,
            [this] { folders_->scrollTo(folders_->currentIndex()); });
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { showFolder(current); });
    connect(files_, &QListView::clicked, this,
            [this](const QModelIndex& index) { nameBox_->setText(fileModel_->fileName(index)); });
    connect(ok, &QPushButton::clicked, this, &FileDialog::accepted);
    connect(cancel, &QPushButton::clicked, this, &FileDialog::cancelled);
}

void FileDialog::openFolder(const QString& path) {
    const QModelIndex index = folderModel_->index(path);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        folders_->expand(above);
    }
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index);
    showFolder(index);
}

void FileDialog::showFolder(const QModelIndex& index) {
    folder_ = folderModel_->filePath(index);
    files_->setRootIndex(fileModel_->setRootPath(folder_));
    files_->clearSelection();
    files_->setCurrentIndex({});
}

QString FileDialog::selectedFile() const {
    const QModelIndexList selected = files_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : fileModel_->fileName(selected.first());
}

void FileDialog::accepted() {
    // The separator goes in whatever the folder ends with, so a file in the root folder gets two.
    const QString name = chosenName();
    fileName_ =
        name.isEmpty() ? QString() : QDir::toNativeSeparators(folder_) + QDir::separator() + name;
    accept();
}

void FileDialog::cancelled() {
    fileName_.clear();
    reject();
}

}  // namespace tarnwick
