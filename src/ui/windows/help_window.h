// The help window: the topic tree, the selected topic's text and a small header. Modeless;
// several can be open at once, each owned by the main window: it closes when the main window
// closes. It is not the main window's child, so that a window that is modal over the main
// window (the About window, which opens help) leaves it usable.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorix {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Opens at the item of `startTopic` (0 the overview, 500 the keyboard equivalents, 900 the
  // licence; any other value selects nothing). Deletes itself when closed.
  explicit HelpWindow(int startTopic, QWidget* owner);

  QWidget* Owner() const { return owner_; }

  QTreeWidget* Tree() const { return tree_; }
  QPlainTextEdit* TextArea() const { return text_; }
  QLabel* VersionLine() const { return version_; }
  // The topic number of the selected item, 0 for none.
  int SelectedTopic() const;

  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTopic(QTreeWidgetItem* item);
  void ShowColours();

  QPointer<QWidget> owner_;
  QTreeWidget* tree_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLabel* version_ = nullptr;
  bool opened_ = false;
};

}  // namespace quorix
