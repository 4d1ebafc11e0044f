// The help window: the topic tree, the selected topic's text and a small header. Modeless;
// several can be open at once, each owned by the main window.
#pragma once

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

  QTreeWidget* Tree() const { return tree_; }
  QPlainTextEdit* TextArea() const { return text_; }
  QLabel* VersionLine() const { return version_; }
  // The topic number of the selected item, 0 for none.
  int SelectedTopic() const;

  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowTopic(QTreeWidgetItem* item);
  void ShowColours();

  QTreeWidget* tree_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLabel* version_ = nullptr;
  bool opened_ = false;
};

}  // namespace quorix
