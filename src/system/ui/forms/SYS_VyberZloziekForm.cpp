/*
 * Lets the user choose which relations of a folder become its tabs, by moving captions from an
 * offered list to a chosen one. InitList must run first: it remembers the folder and fills both
 * lists, and its false result tells the caller there is nothing to show. The moves change only the
 * two lists and the mark on offered items; the database is written in btnUlozClick alone, which
 * replaces the folder's whole stored choice.
 */
#include "system/ui/forms/SYS_VyberZloziekForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The relations that may give a tab in folder :zlozka: they point at the folder and
// their class is no per-year card. A lookup of a function dialog has no class and
// gives no tab.
const QString sPonuknute = QStringLiteral(
    "FROM ksz.vztahy v JOIN ksz.vztahy_zlozky vz ON vz.cislo_vztahu = v.cislo_vztahu "
    "JOIN ksz.triedy t ON t.cislo_triedy = v.trieda "
    "WHERE vz.cislo_zlozky = :zlozka AND COALESCE(t.typ_triedy, '') <> 'K'");

QListWidget* List(const char* sName, QWidget* pParent) {
  auto* p = new QListWidget(pParent);
  p->setObjectName(QString::fromLatin1(sName));
  return p;
}

QPushButton* Button(const char* sName, const QString& sText, QWidget* pParent) {
  auto* p = new QPushButton(sText, pParent);
  p->setObjectName(QString::fromLatin1(sName));
  // In a dialog, Enter presses an auto-default button; with this off, Enter in a list does not
  // trigger a move or a save by accident.
  p->setAutoDefault(false);
  return p;
}

} // namespace

TSYS_VyberZloziekForm::TSYS_VyberZloziekForm(QWidget* pParent)
    : TSYS_BaseForm(pParent), ListBoxFrom(List("ListBoxFrom", this)), ListBoxTo(List("ListBoxTo", this)),
      btnFrom(Button("btnFrom", QStringLiteral(">"), this)), btnTo(Button("btnTo", QStringLiteral("<"), this)),
      btnUloz(Button("btnUloz", QStringLiteral("&Ulož"), this)),
      btnSkonci(Button("btnSkonci", QStringLiteral("&Skonči"), this)),
      btnHore(Button("btnHore", QStringLiteral("Hore"), this)), btnDole(Button("btnDole", QStringLiteral("Dole"), this)) {
  setObjectName(QStringLiteral("SYS_VyberZloziekForm"));
  setWindowTitle(QStringLiteral("Výber zložiek"));
  setFixedSize(591, 360);
  btnHore->hide();
  btnDole->hide();
  btnFrom->setToolTip(QStringLiteral("Pridať záložku"));
  btnTo->setToolTip(QStringLiteral("Odobrať záložku"));

  auto* pLists = new QGridLayout;
  pLists->addWidget(new QLabel(QStringLiteral("Záložky"), this), 0, 0);
  pLists->addWidget(new QLabel(QStringLiteral("Obľúbené:"), this), 0, 2);
  pLists->addWidget(ListBoxFrom, 1, 0);
  auto* pMove = new QVBoxLayout;
  pMove->addStretch();
  for (QPushButton* p : {btnFrom, btnTo, btnHore, btnDole})
    pMove->addWidget(p);
  pMove->addStretch();
  pLists->addLayout(pMove, 1, 1);
  pLists->addWidget(ListBoxTo, 1, 2);
  auto* pButtons = new QHBoxLayout;
  pButtons->addStretch();
  pButtons->addWidget(btnUloz);
  pButtons->addWidget(btnSkonci);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addLayout(pLists, 1);
  pLayout->addLayout(pButtons);

  connect(btnFrom, &QPushButton::clicked, this, &TSYS_VyberZloziekForm::btnFromClick);
  // A double click first makes its item the current one, so the slot can work from currentItem()
  // just as it does for the button.
  connect(ListBoxFrom, &QListWidget::itemDoubleClicked, this, &TSYS_VyberZloziekForm::btnFromClick);
  connect(btnTo, &QPushButton::clicked, this, &TSYS_VyberZloziekForm::btnToClick);
  connect(ListBoxTo, &QListWidget::itemDoubleClicked, this, &TSYS_VyberZloziekForm::btnToClick);
  connect(btnUloz, &QPushButton::clicked, this, &TSYS_VyberZloziekForm::btnUlozClick);
  // Escape closes the dialog as "&Skonči" does, without storing.
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

// The mark lives in the item's own data. A newly added item has none, and the invalid QVariant
// reads as false, so it counts as not chosen.
bool TSYS_VyberZloziekForm::IsMarked(const QListWidgetItem* pItem) { return pItem->data(Qt::UserRole).toBool(); }

// A chosen tab stays in the offered list, greyed.
void TSYS_VyberZloziekForm::SetMarked(QListWidgetItem* pItem, bool bMarked) const {
  pItem->setData(Qt::UserRole, bMarked);
  // Unmarking stores an empty QVariant instead of a colour, which drops the override and lets the
  // list's normal text colour return.
  if (bMarked)
    pItem->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
  else
    pItem->setData(Qt::ForegroundRole, QVariant());
}

// Fills both lists for folder nZL and returns false when no relation can be offered; the chosen
// list then stays empty even if tabs are stored. A failing query is not caught here but reaches
// the caller.
bool TSYS_VyberZloziekForm::InitList(int nZL) {
  nTarget = nZL;
  ListBoxFrom->clear();
  ListBoxTo->clear();
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params params{{QStringLiteral("zlozka"), nZL}};
  const TSYS_Result r =
      c.Exec(QStringLiteral("SELECT v.nazov_right ") + sPonuknute + QStringLiteral(" ORDER BY v.cislo_vztahu"), params);
  if (r.RowCount() == 0)
    return false;
  for (int i = 0; i < r.RowCount(); ++i)
    ListBoxFrom->addItem(r.AsString(i, 0));
  ListBoxFrom->setCurrentRow(0);
  // Stored choices are read without the offer's conditions, so a caption may appear here that the
  // left list lacks. Saving inserts only offered relations, so such a caption then gets no row.
  // The list is sorted by caption, not by the order of choosing.
  const TSYS_Result z = c.Exec(QStringLiteral("SELECT DISTINCT v.nazov_right FROM ksz.zalozky z "
                                              "JOIN ksz.vztahy v ON v.cislo_vztahu = z.zdroj_vztah "
                                              "WHERE z.cislo_zlozky = :zlozka ORDER BY v.nazov_right"),
                               params);
  for (int i = 0; i < z.RowCount(); ++i) {
    const QString sNazov = z.AsString(i, 0);
    ListBoxTo->addItem(sNazov);
    // Relations sharing a caption are separate items on the left, and all of them are greyed.
    for (QListWidgetItem* pItem : ListBoxFrom->findItems(sNazov, Qt::MatchExactly))
      SetMarked(pItem, true);
  }
  return true;
}

void TSYS_VyberZloziekForm::btnFromClick() {
  QListWidgetItem* pItem = ListBoxFrom->currentItem();
  // A greyed item is already chosen, so clicking again does not add it a second time.
  if (!pItem || IsMarked(pItem))
    return;
  ListBoxTo->addItem(pItem->text());
  SetMarked(pItem, true);
  // Moves on to the next item so that repeated clicks add successive tabs. With three items, row 0
  // leads to row 1, while row 2 stays current because 2 < 2 fails.
  if (ListBoxFrom->currentRow() < ListBoxFrom->count() - 1)
    ListBoxFrom->setCurrentRow(ListBoxFrom->currentRow() + 1);
}

void TSYS_VyberZloziekForm::btnToClick() {
  QListWidgetItem* pItem = ListBoxTo->currentItem();
  if (!pItem)
    return;
  // The marks are cleared before the delete because the search needs pItem's text. A caption
  // missing on the left finds nothing and is simply removed.
  for (QListWidgetItem* pFrom : ListBoxFrom->findItems(pItem->text(), Qt::MatchExactly))
    SetMarked(pFrom, false);
  // Deleting a QListWidgetItem also takes it out of its list.
  delete pItem;
}

void TSYS_VyberZloziekForm::btnUlozClick() {
  if (SYS_Global->bReadOnly) {
    SYS_Error->SetWarning(QStringLiteral("Nemáte právo na zmenu záložiek !"));
    return;
  }
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The delete and the inserts belong to one transaction, so a failed insert does not cost the
  // folder its earlier tabs.
  const bool bOk = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri uložení záložiek !"), [&] {
    // The whole set is rewritten, so an empty right list leaves the folder without related tabs.
    // Only folder and relation are stored, not the position in the list; the tab strip orders by
    // relation number.
    c.Exec(QStringLiteral("DELETE FROM ksz.zalozky WHERE cislo_zlozky = :zlozka"), {{QStringLiteral("zlozka"), nTarget}});
    // Of relations sharing a caption the first one gives the tab; a caption chosen
    // twice gives one row.
    for (int i = 0; i < ListBoxTo->count(); ++i)
      c.Exec(QStringLiteral("INSERT INTO ksz.zalozky (cislo_zlozky, zdroj_vztah) "
                            "SELECT :zlozka, v.cislo_vztahu ") +
                 sPonuknute +
                 QStringLiteral(" AND v.nazov_right = :nazov ORDER BY v.cislo_vztahu LIMIT 1 "
                                "ON CONFLICT DO NOTHING"),
             {{QStringLiteral("zlozka"), nTarget}, {QStringLiteral("nazov"), ListBoxTo->item(i)->text()}});
  });
  // After a failure the dialog stays open with both lists as they were, so the user can try again.
  if (bOk)
    accept();
}
