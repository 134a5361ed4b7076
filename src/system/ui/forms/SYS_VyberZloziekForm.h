#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The choice of the related-records tabs of one folder: the tabs its relations
// offer (left) and the ones its record forms show (right). The choice is kept in
// ksz.zalozky for every user of the client.
class TSYS_VyberZloziekForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_VyberZloziekForm(QWidget* pParent = nullptr);

  // Fills both lists for folder nZL; false when no relation offers a tab for it.
  // Raises when the catalogue cannot be read.
  bool InitList(int nZL);
  // Moves the selected offered tab to the chosen ones, once.
  void btnFromClick();
  // Gives the selected chosen tab back to the offered ones.
  void btnToClick();
  // Replaces the folder's tabs by the chosen ones, in one transaction, and closes.
  // A read-only session stores nothing.
  void btnUlozClick();

  // Whether an item of ListBoxFrom is chosen already (shown greyed).
  static bool IsMarked(const QListWidgetItem* pItem);

  int nTarget = 0;
  QListWidget* ListBoxFrom;
  QListWidget* ListBoxTo;
  QPushButton *btnFrom, *btnTo, *btnUloz, *btnSkonci;
  QPushButton *btnHore, *btnDole; // moving a chosen tab is not offered

private:
  void SetMarked(QListWidgetItem* pItem, bool bMarked) const;
};
