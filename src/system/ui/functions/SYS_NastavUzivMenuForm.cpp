/*
 * Lets the user tick which functions and reports of one class get a user button, and writes the
 * ticks back to the catalogue. InitList must come first: it sets the class and the window kind,
 * which decide the flag column, and fills both lists with their number lists. btnUlozClick then
 * walks the lines by index and updates one row per line. Either way it ends by telling
 * TSYS_ZoznamySedenia that the catalogue was written.
 */
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QListWidget* CheckList(const QString& sName, QWidget* pParent) {
  auto* p = new QListWidget(pParent);
  p->setObjectName(sName);
  p->setMinimumSize(320, 140);
  return p;
}

// Appends the rows (number, name, flag) to the list and their numbers to aCisla;
// a line is ticked when its flag is "A".
void Fill(const TSYS_Result& r, QListWidget* pList, QStringList& aCisla) {
  // Number and line are added in the same pass, so line i belongs to aCisla[i]. Storing relies on
  // this, so the lists must not be sorted or have lines removed on their own.
  for (int i = 0; i < r.RowCount(); ++i) {
    aCisla.append(r.AsString(i, 0));
    auto* pItem = new QListWidgetItem(r.AsString(i, 1), pList);
    pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
    pItem->setCheckState(r.AsString(i, 2).trimmed() == QLatin1String("A") ? Qt::Checked : Qt::Unchecked);
  }
}

// The reverse of the tick set in Fill: a flag that was empty or anything but "A" is shown unticked
// and stored as "N".
QString Flag(const QListWidget* pList, int i) {
  return pList->item(i)->checkState() == Qt::Checked ? QStringLiteral("A") : QStringLiteral("N");
}
} // namespace

TSYS_NastavUzivMenuForm::TSYS_NastavUzivMenuForm(QWidget* pParent)
    : TSYS_BaseForm(pParent), chkListBoxFunkcie(CheckList(QStringLiteral("chkListBoxFunkcie"), this)),
      chkListBoxZostavy(CheckList(QStringLiteral("chkListBoxZostavy"), this)),
      btnUloz(new QPushButton(QStringLiteral("&Ulož"), this)), btnSkonci(new QPushButton(QStringLiteral("&Skonči"), this)) {
  setObjectName(QStringLiteral("SYS_NastavUzivMenuForm"));
  setWindowTitle(QStringLiteral("Nastavenie užívateľského menu"));
  btnUloz->setObjectName(QStringLiteral("btnUloz"));
  btnSkonci->setObjectName(QStringLiteral("btnSkonci"));
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(new QLabel(QStringLiteral("Funkcie:"), this));
  pLayout->addWidget(chkListBoxFunkcie);
  pLayout->addWidget(new QLabel(QStringLiteral("Zostavy:"), this));
  pLayout->addWidget(chkListBoxZostavy);
  auto* pButtons = new QHBoxLayout;
  pButtons->addStretch();
  pButtons->addWidget(btnUloz);
  pButtons->addWidget(btnSkonci);
  pLayout->addLayout(pButtons);
  // Escape closes the dialog as "&Skonči" does, without storing.
  connect(btnUloz, &QPushButton::clicked, this, &TSYS_NastavUzivMenuForm::btnUlozClick);
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

// Every kind other than "P" is taken as the record form. Reading and storing both ask here, so the
// ticks go back to the column they came from.
QString TSYS_NastavUzivMenuForm::FlagColumn() const {
  return sTyp == QLatin1String("P") ? QStringLiteral("uziv_menu") : QStringLiteral("form_uziv_menu");
}

bool TSYS_NastavUzivMenuForm::InitList(int npTrieda, const QString& spTyp) {
  nTarget = npTrieda;
  sTyp = spTyp;
  // Emptied before the read-only test, so a refused call leaves no lines of an earlier class
  // behind that could be stored.
  nCisloFNC.clear();
  nCisloRPT.clear();
  chkListBoxFunkcie->clear();
  chkListBoxZostavy->clear();
  if (SYS_Global->bReadOnly) {
    SYS_Error->SetWarning(QStringLiteral("Nemáte právo na zmenu užívateľského menu !"));
    return false;
  }
  // Both column names are fixed by the window kind, never taken from outside.
  const QString sPonuka = sTyp == QLatin1String("P") ? QStringLiteral("prehlad") : QStringLiteral("formular");
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params params = {{QStringLiteral("trieda"), nTarget}};
  // Only functions offered in this kind of window are listed. For "P" the query reads uziv_menu
  // and asks for prehlad = 'A'; otherwise it reads form_uziv_menu and asks for formular = 'A'.
  Fill(c.Exec(QStringLiteral("SELECT cislo_funkcie, nazov, %1 FROM ksz.funkcie "
                             "WHERE cislo_triedy = :trieda AND %2 = 'A' ORDER BY nazov")
                  .arg(FlagColumn(), sPonuka),
              params),
       chkListBoxFunkcie, nCisloFNC);
  // Reports are not narrowed by window kind: both kinds list the same ones and differ only in the
  // column the tick comes from.
  Fill(c.Exec(QStringLiteral("SELECT cislo_zostavy, nazov, %1 FROM ksz.zostavy WHERE cislo_triedy = :trieda "
                             "ORDER BY nazov")
                  .arg(FlagColumn()),
              params),
       chkListBoxZostavy, nCisloRPT);
  // One filled list is enough to make the dialog worth showing.
  return !nCisloFNC.isEmpty() || !nCisloRPT.isEmpty();
}

// Every line is written, changed or not, each statement on its own.
void TSYS_NastavUzivMenuForm::btnUlozClick() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  try {
    for (int i = 0; i < chkListBoxFunkcie->count(); ++i)
      c.Exec(QStringLiteral("UPDATE ksz.funkcie SET %1 = :flag WHERE cislo_triedy = :trieda AND cislo_funkcie = :cislo")
                 .arg(FlagColumn()),
             {{QStringLiteral("flag"), Flag(chkListBoxFunkcie, i)},
              {QStringLiteral("trieda"), nTarget},
              {QStringLiteral("cislo"), nCisloFNC[i].toInt()}});
    for (int i = 0; i < chkListBoxZostavy->count(); ++i)
      c.Exec(QStringLiteral("UPDATE ksz.zostavy SET %1 = :flag WHERE cislo_zostavy = :cislo").arg(FlagColumn()),
             {{QStringLiteral("flag"), Flag(chkListBoxZostavy, i)}, {QStringLiteral("cislo"), nCisloRPT[i].toInt()}});
  } catch (...) {
    // Rows written before the failing one may already be stored, so the kept lists are given up
    // here too. The dialog stays open with its ticks, and storing again simply rewrites every
    // line.
    TSYS_ZoznamySedenia::Zapisane();
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return;
  }
  // The menus shown next read what was stored, not what the session kept.
  TSYS_ZoznamySedenia::Zapisane();
  accept();
}
