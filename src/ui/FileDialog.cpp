#include "ui/FileDialog.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "ui/FolderFiles.h"
#include "ui/PathTipModel.h"
#include "ui/Twips.h"

namespace tarnwick {
namespace {

QRect pixelRect(const QRect& twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Each level of the narrow folder tree steps in by this much, leaving room for the names of
// deep folders.
constexpr int folderIndentation = 10;

// Items no wider than the list, so that a long name is cut in its middle, keeping its ending,
// rather than run out of sight.
class FitToWidth : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
            size.setWidth(std::min(size.width(), view->viewport()->width()));
        }
        return size;
    }
};

}  // namespace

FileDialog::FileDialog(const char* name, const QString& caption, const QString& prompt,
                       const Layout& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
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

    buildFileList(layout);
    buildFolderTree(layout);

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

    connect(ok, &QPushButton::clicked, this, &FileDialog::accepted);
    connect(cancel, &QPushButton::clicked, this, &FileDialog::reject);
}

void FileDialog::buildFileList(const Layout& layout) {
    // Every file of the folder, no pattern; hidden files stay hidden as everywhere else.
    fileModel_ = new PathTipModel(this);
    fileModel_->setFilter(QDir::Files);
    folderFiles_ = new FolderFiles(fileModel_, this);
    files_ = new QListView(this);
    files_->setObjectName("File1");
    files_->setGeometry(pixelRect(layout.files));
    files_->setModel(folderFiles_);
    files_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    files_->setTextElideMode(Qt::ElideMiddle);
    files_->setItemDelegate(new FitToWidth(files_));
    // A click and the arrow keys choose alike.
    connect(files_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { listSelectionChanged(selectedFile()); });
}

void FileDialog::buildFolderTree(const Layout& layout) {
    folderModel_ = new PathTipModel(this);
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
    folders_->setIndentation(folderIndentation);
    // Names are never cut: the column is as wide as the widest shown name, and the tree
    // scrolls sideways to the current folder.
    folders_->header()->setStretchLastSection(false);
    folders_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    folders_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The tree fills in and sorts in the background. While folders come in above the current
    // one, it is brought back into sight once the tree has laid them out; folders that the user
    // opens elsewhere do not pull it back.
    connect(folderModel_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent) { keepInSightWhenAbove(parent); });
    connect(folderModel_, &QAbstractItemModel::layoutChanged, this,
            [this](const QList<QPersistentModelIndex>& parents) {
                if (parents.isEmpty()) keepInSightWhenAbove({});
                for (const QPersistentModelIndex& parent : parents) keepInSightWhenAbove(parent);
            });
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { showFolder(current); });
}

void FileDialog::openFolder(const QString& path) {
    const QModelIndex index = folderModel_->index(path);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        folders_->expand(above);
    }
    folders_->expand(index);  // its subfolders show below it
    folders_->setCurrentIndex(index);
    keepCurrentFolderInSight();
    showFolder(index);
}

void FileDialog::keepInSightWhenAbove(const QModelIndex& changed) {
    for (QModelIndex above = folders_->currentIndex(); above.isValid(); above = above.parent()) {
        if (above.parent() == changed) {
            QTimer::singleShot(0, this, &FileDialog::keepCurrentFolderInSight);
            return;
        }
    }
}

void FileDialog::keepCurrentFolderInSight() {
    const QModelIndex current = folders_->currentIndex();
    folders_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    // Sideways, the current folder's level starts at the left edge, one step in so that its
    // branch mark shows too.
    QScrollBar* bar = folders_->horizontalScrollBar();
    bar->setValue(bar->value() + folders_->visualRect(current).left() - folderIndentation);
}

void FileDialog::showFolder(const QModelIndex& index) {
    folder_ = folderModel_->filePath(index);
    files_->clearSelection();
    files_->setRootIndex(folderFiles_->showFolder(folder_));
    files_->setCurrentIndex({});
}

QString FileDialog::selectedFile() const {
    const QModelIndexList selected = files_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void FileDialog::listSelectionChanged(const QString& name) {
    if (!name.isEmpty()) nameBox_->setText(name);
}

void FileDialog::selectFile(const QString& name) {
    const bool plainName = !name.isEmpty() && !name.contains(QDir::separator());
    const QModelIndex inModel =
        plainName ? fileModel_->index(QDir(folder_).filePath(name)) : QModelIndex();
    const QModelIndex listed = folderFiles_->mapFromSource(inModel);
    if (listed.isValid() && listed.parent() == files_->rootIndex()) {
        files_->setCurrentIndex(listed);
        files_->scrollTo(listed);
    } else {
        files_->clearSelection();
        files_->setCurrentIndex({});
    }
}

void FileDialog::accepted() {
    // The separator goes in whatever the folder ends with, so a file in the root folder gets two.
    const QString name = chosenName();
    fileName_ =
        name.isEmpty() ? QString() : QDir::toNativeSeparators(folder_) + QDir::separator() + name;
    accept();
}

void FileDialog::reject() {
    fileName_.clear();
    QDialog::reject();
}

}  // namespace tarnwick
