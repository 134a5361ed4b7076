#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Class 9801 with functions and reports for both window kinds; class 9805 has
// none, class 9806 only a function of the record form.
void Seed(TClientSession& t) {
  t.AsOwner(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy) VALUES "
      "(9801, 'Vzorová', 'S'), (9805, 'Prázdna', 'S'), (9806, 'Len formulár', 'S');"
      "INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, prehlad, formular, uziv_menu, form_uziv_menu) VALUES "
      "(9811, 9801, 'Prepočet kreditu', 'A', NULL, NULL, NULL), (9812, 9801, 'Archivácia', 'A', 'N', 'A', NULL), "
      "(9813, 9801, 'Kontrola IČO', 'N', 'A', 'A', 'A'), (9814, 9801, 'Zrušenie', 'A', 'A', '', 'N'), "
      "(9861, 9806, 'Oprava', 'N', 'A', NULL, NULL);"
      "INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, uziv_menu, form_uziv_menu) VALUES "
      "(9851, 9801, 'Zoznam partnerov', 'A', NULL), (9852, 9801, 'Adresár', NULL, 'A')"));
}

// The lines of a check list as "name" or "name ✓".
QStringList Lines(const QListWidget* p) {
  QStringList a;
  for (int i = 0; i < p->count(); ++i)
    a.append(p->item(i)->text() + (p->item(i)->checkState() == Qt::Checked ? QStringLiteral(" ✓") : QString()));
  return a;
}

// The stored flags of a catalogue table as "number:uziv_menu/form_uziv_menu", NULL as "-".
QString Flags(TClientSession& t, const QString& sTable, const QString& sKey) {
  const TSYS_Result r = t.owner.Exec(QStringLiteral("SELECT %2, COALESCE(uziv_menu, '-'), COALESCE(form_uziv_menu, '-') "
                                                    "FROM ksz.%1 WHERE cislo_triedy = 9801 ORDER BY %2")
                                         .arg(sTable, sKey));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(r.AsString(i, 0) + QLatin1Char(':') + r.AsString(i, 1).trimmed() + QLatin1Char('/') +
             r.AsString(i, 2).trimmed());
  return a.join(QLatin1Char(' '));
}
} // namespace

// The lists offer the class's functions of the window kind and all its reports, by
// name, ticked by the kind's own flag; a class with nothing to offer gives false.
TEST(SYS_NastavUzivMenuForm, InitListOffersTheWindowKindsChoice) {
  TClientSession t;
  Seed(t);
  struct TCase {
    int nTrieda;
    const char* sTyp;
    bool bResult;
    QStringList aFunkcie, aZostavy;
    QStringList aCislaFNC;
  };
  const TCase aCases[] = {
      {9801, "P", true,
       {QStringLiteral("Archivácia ✓"), QStringLiteral("Prepočet kreditu"), QStringLiteral("Zrušenie")},
       {QStringLiteral("Adresár"), QStringLiteral("Zoznam partnerov ✓")},
       {QStringLiteral("9812"), QStringLiteral("9811"), QStringLiteral("9814")}},
      {9801, "F", true,
       {QStringLiteral("Kontrola IČO ✓"), QStringLiteral("Zrušenie")},
       {QStringLiteral("Adresár ✓"), QStringLiteral("Zoznam partnerov")},
       {QStringLiteral("9813"), QStringLiteral("9814")}},
      {9805, "P", false, {}, {}, {}},
      {9805, "F", false, {}, {}, {}},
      {9806, "P", false, {}, {}, {}},
      {9806, "F", true, {QStringLiteral("Oprava")}, {}, {QStringLiteral("9861")}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nTrieda << " " << c.sTyp);
    TSYS_NastavUzivMenuForm form;
    EXPECT_EQ(form.InitList(c.nTrieda, QString::fromUtf8(c.sTyp)), c.bResult);
    EXPECT_EQ(Lines(form.chkListBoxFunkcie), c.aFunkcie);
    EXPECT_EQ(Lines(form.chkListBoxZostavy), c.aZostavy);
    EXPECT_EQ(form.nCisloFNC, c.aCislaFNC);
    EXPECT_EQ(form.nCisloRPT.size(), c.aZostavy.size());
  }
  EXPECT_EQ(t.Messages(), QString());
}

// "Ulož" writes every line of the chosen kind, changed or not, and leaves the other
// kind's flags alone; "Skonči" stores nothing.
TEST(SYS_NastavUzivMenuForm, UlozWritesEveryLineOfItsKindOnly) {
  TClientSession t;
  Seed(t);
  const QString sFunkcie = Flags(t, QStringLiteral("funkcie"), QStringLiteral("cislo_funkcie"));
  const QString sZostavy = Flags(t, QStringLiteral("zostavy"), QStringLiteral("cislo_zostavy"));
  {
    TSYS_NastavUzivMenuForm form;
    ASSERT_TRUE(form.InitList(9801, QStringLiteral("P")));
    form.chkListBoxFunkcie->item(0)->setCheckState(Qt::Unchecked);
    form.chkListBoxZostavy->item(0)->setCheckState(Qt::Checked);
    form.btnSkonci->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
  }
  EXPECT_EQ(Flags(t, QStringLiteral("funkcie"), QStringLiteral("cislo_funkcie")), sFunkcie);
  EXPECT_EQ(Flags(t, QStringLiteral("zostavy"), QStringLiteral("cislo_zostavy")), sZostavy);

  {
    // Unchanged: the same flags again, the empty ones now written as "N".
    TSYS_NastavUzivMenuForm form;
    ASSERT_TRUE(form.InitList(9801, QStringLiteral("P")));
    form.btnUloz->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  EXPECT_EQ(Flags(t, QStringLiteral("funkcie"), QStringLiteral("cislo_funkcie")),
            QStringLiteral("9811:N/- 9812:A/- 9813:A/A 9814:N/N"));
  EXPECT_EQ(Flags(t, QStringLiteral("zostavy"), QStringLiteral("cislo_zostavy")), QStringLiteral("9851:A/- 9852:N/A"));

  {
    TSYS_NastavUzivMenuForm form;
    ASSERT_TRUE(form.InitList(9801, QStringLiteral("F")));
    form.chkListBoxFunkcie->item(1)->setCheckState(Qt::Checked);   // Zrušenie
    form.chkListBoxZostavy->item(0)->setCheckState(Qt::Unchecked); // Adresár
    form.btnUloz->click();
  }
  EXPECT_EQ(Flags(t, QStringLiteral("funkcie"), QStringLiteral("cislo_funkcie")),
            QStringLiteral("9811:N/- 9812:A/- 9813:A/A 9814:N/A"));
  EXPECT_EQ(Flags(t, QStringLiteral("zostavy"), QStringLiteral("cislo_zostavy")), QStringLiteral("9851:A/N 9852:N/N"));
  EXPECT_EQ(t.Messages(), QString());
}

// A read-only session may not change the choice: it is told so and no dialog is offered.
TEST(SYS_NastavUzivMenuForm, ReadOnlySessionIsRefused) {
  TClientSession t;
  Seed(t);
  SYS_Global->bReadOnly = true;
  TSYS_NastavUzivMenuForm form;
  const bool bResult = form.InitList(9801, QStringLiteral("P"));
  SYS_Global->bReadOnly = false;
  EXPECT_FALSE(bResult);
  EXPECT_EQ(form.chkListBoxFunkcie->count(), 0);
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(t.prompter.aMessages[0].sText, QStringLiteral("Nemáte právo na zmenu užívateľského menu !"));
}
