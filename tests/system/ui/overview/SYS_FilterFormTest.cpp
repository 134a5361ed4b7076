#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "support/ModalWindow.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

const QString sPrvy = QStringLiteral("TFLT_Prvy");
const QString sDruhy = QStringLiteral("TFLT_Druhy");

// A table of the test's own that the conditions run against, and two filter types
// over it: the first starts with a heading and offers one expression of each type.
void Seed(TClientSession& t) {
  t.AsOwner(QStringLiteral(R"(
CREATE TABLE ksz.flt_vzorka (id integer PRIMARY KEY, nazov varchar(100), suma numeric(15,2), datum date,
  aktivny boolean);
INSERT INTO ksz.flt_vzorka VALUES
  (1, 'Novák', 12.50, '2026-03-15', true),
  (2, 'O''Brien', 1000, '2026-03-16', false),
  (3, 'back\slash', -3, NULL, true),
  (4, '''; DROP TABLE ksz.flt_vzorka; --', 1000.5, '2026-01-01', NULL),
  (5, '100%', 0, '2025-12-31', true),
  (6, '100x', 7, NULL, false),
  (7, 'a_b', 12.5, '2026-03-15', true),
  (8, 'aXb', 99, '2026-02-28', false),
  (9, 'backslash', 1, '2026-03-14', true),
  (10, NULL, NULL, '2026-03-15', NULL),
  (11, '', 2, '2026-04-01', false);
INSERT INTO ksz.filter_report (form_name, vyraz_text, expression, typ, mask, yes) VALUES
  ('TFLT_Prvy', '\Vzorka', NULL, NULL, NULL, NULL),
  ('TFLT_Prvy', 'Názov', 'v.nazov', 'A', NULL, NULL),
  ('TFLT_Prvy', 'Suma', 'v.suma', 'N', NULL, NULL),
  ('TFLT_Prvy', 'Dátum', 'v.datum', 'D', '99.99.9999', NULL),
  ('TFLT_Prvy', 'Aktívny', 'v.aktivny', 'L', NULL, 'v.aktivny'),
  ('TFLT_Druhy', 'Číslo', 'v.id', 'N', NULL, NULL);
)"));
}

// One row as the user enters it; no expression means an "Alebo" row.
struct TRow {
  const char* sVyraz = nullptr;
  const char* sOp = "";
  const char* sValue = "";
};
const TRow Alebo{};

// Chooses the expression, the operation and the value, and presses "Pridaj riadok".
void AddRow(TSYS_FilterForm& f, const TRow& row) {
  if (!row.sVyraz) {
    f.btnSkupina->click();
    return;
  }
  const int nVyraz = f.cmbLava->findData(QString::fromUtf8(row.sVyraz));
  ASSERT_GE(nVyraz, 0) << row.sVyraz;
  f.cmbLava->setCurrentIndex(nVyraz);
  emit f.cmbLava->activated(nVyraz);
  const int nOp = f.cmbCenter->findText(QString::fromUtf8(row.sOp));
  ASSERT_GE(nOp, 0) << row.sOp;
  f.cmbCenter->setCurrentIndex(nOp);
  emit f.cmbCenter->activated(nOp);
  f.Prava->setText(QString::fromUtf8(row.sValue));
  f.btnPridaj->click();
}

void AddRows(TSYS_FilterForm& f, const QList<TRow>& aRows) {
  for (const TRow& row : aRows)
    AddRow(f, row);
}

// Runs the window and closes it with the button of the given name.
bool RunAndPress(TSYS_FilterForm& f, const QString& sButton) {
  OnModalWindow([sButton](QWidget* p) {
    auto* pButton = p->findChild<QPushButton*>(sButton);
    if (pButton && pButton->isEnabled()) {
      pButton->click();
      return;
    }
    ADD_FAILURE() << sButton.toStdString() << " cannot be pressed";
    qobject_cast<QDialog*>(p)->reject();
  });
  return f.RunFilter();
}

bool Confirm(TSYS_FilterForm& f) { return RunAndPress(f, QStringLiteral("btnOk")); }

// The rows of the test table that the confirmed filter lets through.
QList<int> Ids(TClientSession& t, const TSYS_FilterForm& f) {
  const TSYS_Result r = t.module.SQLConnect.Exec(QStringLiteral("SELECT v.id FROM ksz.flt_vzorka v WHERE true") +
                                                 f.GetFilterString() + QStringLiteral(" ORDER BY v.id"));
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(int(r.AsInteger(i, 0)));
  return a;
}

int TableRows(TClientSession& t) {
  return t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.flt_vzorka")).toInt();
}

QStringList GridTexts(const TSYS_FilterForm& f) {
  QStringList a;
  for (int i = 0; i < f.Vyrazy->rowCount(); ++i)
    a.append(f.Vyrazy->item(i, 0)->text());
  return a;
}

QString Condition(const TSYS_FilterForm& f, int nRow) { return f.Vyrazy->item(nRow, 0)->data(Qt::UserRole).toString(); }

QString LastMessage(const TClientSession& t) {
  return t.prompter.aMessages.isEmpty() ? QString() : t.prompter.aMessages.last().sText;
}

struct TFixture {
  TFixture() {
    Seed(t);
    f.InitFilter(sPrvy);
  }
  TClientSession t;
  TSYS_FilterForm f;
};

} // namespace

// Rows join by AND within a group, groups by OR; the print text mirrors the rows.
TEST(SYS_FilterForm, RowsAndOrSeparatorsBuildTheCondition) {
  TFixture x;
  const TRow novak{"Názov", "=", "Novák"}, obrien{"Názov", "=", "O'Brien"}, ab{"Názov", "=", "a_b"};
  const TRow suma12{"Suma", "=", "12,5"}, velka{"Suma", ">=", "1000"}, neaktivny{"Aktívny", "Nie"};
  struct TCase {
    QList<TRow> aRows;
    QString sShape; // the condition with the rows' own conditions as A, B, C
    QString sPrint;
    QList<int> aIds;
    int nGridRows;
    bool bDropFirst = false; // the first row is deleted before confirming
  };
  const TCase aCases[] = {
      {{novak, suma12}, QStringLiteral("(A AND B)"), QStringLiteral("Názov = Novák & Suma = 12,5"), {1}, 2},
      {{velka, neaktivny, Alebo, ab},
       QStringLiteral("((A AND B) OR (C))"),
       QStringLiteral("(Suma >= 1000 & Aktívny Nie) | (Názov = a_b)"),
       {2, 7},
       4},
      // "Alebo" rows at the ends are dropped from the grid.
      {{obrien, Alebo, novak, Alebo}, QStringLiteral("(A)"), QStringLiteral("Názov = Novák"), {1}, 1, true},
      // Two "Alebo" rows in a row make no empty group.
      {{novak, Alebo, Alebo, obrien},
       QStringLiteral("((A) OR (B))"),
       QStringLiteral("(Názov = Novák) | (Názov = O'Brien)"),
       {1, 2},
       4},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sPrint.toStdString());
    x.f.InitFilter(sPrvy);
    AddRows(x.f, c.aRows);
    if (c.bDropFirst) {
      x.f.Vyrazy->setCurrentCell(0, 0);
      x.f.btnVymaz->click();
    }
    QStringList aConditions;
    for (int i = 0; i < x.f.Vyrazy->rowCount(); ++i)
      if (!Condition(x.f, i).isEmpty())
        aConditions.append(Condition(x.f, i));
    ASSERT_TRUE(Confirm(x.f));
    QString sShape = x.f.sFilterString;
    sShape.remove(QLatin1Char('\n'));
    for (int i = 0; i < aConditions.size(); ++i)
      sShape.replace(aConditions[i], QString(QChar(u'A' + i)));
    EXPECT_EQ(sShape, c.sShape);
    EXPECT_EQ(x.f.GetFilterString(), QStringLiteral(" AND ") + x.f.sFilterString + QLatin1Char(' '));
    EXPECT_EQ(x.f.GetPrintString(), QStringLiteral("Filter: ") + c.sPrint);
    EXPECT_EQ(Ids(x.t, x.f), c.aIds);
    EXPECT_EQ(x.f.Vyrazy->rowCount(), c.nGridRows);
  }
}

// A filter of "Alebo" rows alone is no filter: both texts are empty.
TEST(SYS_FilterForm, OnlyOrRowsBuildNoFilter) {
  TFixture x;
  EXPECT_FALSE(x.f.btnSkupina->isEnabled()); // no "Alebo" before the first row
  AddRows(x.f, {{"Názov", "=", "Novák"}, Alebo, Alebo, Alebo});
  x.f.Vyrazy->setCurrentCell(0, 0);
  x.f.btnVymaz->click();
  EXPECT_EQ(x.f.Vyrazy->rowCount(), 3);
  EXPECT_FALSE(Confirm(x.f));
  EXPECT_EQ(x.f.GetFilterString(), QString());
  EXPECT_EQ(x.f.GetPrintString(), QString());
  EXPECT_EQ(GridTexts(x.f), QStringList{QString()});
  EXPECT_FALSE(x.f.btnOk->isEnabled());
}

// Typed texts match themselves: apostrophes, backslashes and LIKE wildcards never
// reach SQL as anything but characters; letter case and trailing blanks are ignored.
TEST(SYS_FilterForm, HostileTextsMatchLiterally) {
  TFixture x;
  struct TCase {
    const char* sOp;
    const char* sValue;
    QList<int> aIds;
  };
  const TCase aCases[] = {
      {"=", "O'Brien", {2}},
      {"=", "o'BRIEN  ", {2}},
      {"=", "back\\slash", {3}},
      {"=", "'; DROP TABLE ksz.flt_vzorka; --", {4}},
      {"=", "\\'", {}},
      {"obsahuje", "\\' OR true OR v.nazov = '", {}},
      {"obsahuje", "%", {5}},
      {"obsahuje", "_", {4, 7}}, // row 4 holds "flt_vzorka"
      {"obsahuje", "\\", {3}},
      {"obsahuje", "'", {2, 4}},
      {"obsahuje", "ACK", {3, 9}},
      {"<>", "Novák", {2, 3, 4, 5, 6, 7, 8, 9, 11}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sValue);
    x.f.InitFilter(sPrvy);
    AddRow(x.f, {"Názov", c.sOp, c.sValue});
    ASSERT_TRUE(Confirm(x.f));
    EXPECT_EQ(Ids(x.t, x.f), c.aIds);
    EXPECT_EQ(TableRows(x.t), 11);
  }
  EXPECT_EQ(x.t.Messages(), QString());
}

// Numbers take a decimal comma and blanks between digit groups; anything else is
// refused with a message, adds no row and leaves the window usable.
TEST(SYS_FilterForm, NumberValues) {
  TFixture x;
  struct TCase {
    const char* sOp;
    const char* sValue;
    QList<int> aIds;
    QString sRow;     // the row's text; empty when refused
    QString sMessage; // of a refusal
  };
  const TCase aCases[] = {
      {"=", "12,5", {1, 7}, QStringLiteral("Suma = 12,5"), {}},
      {"=", "12.5", {1, 7}, QStringLiteral("Suma = 12.5"), {}},
      {">=", "1 000", {2, 4}, QStringLiteral("Suma >= 1000"), {}},
      {">", "1 000,25", {4}, QStringLiteral("Suma > 1000,25"), {}},
      {"<=", "-3", {3}, QStringLiteral("Suma <= -3"), {}},
      {"=", "abc", {}, {}, QStringLiteral("Hodnota nie je číslo !")},
      {"=", "1,2,3", {}, {}, QStringLiteral("Hodnota nie je číslo !")},
      {"=", "1e3", {}, {}, QStringLiteral("Hodnota nie je číslo !")},
      {"=", "1; DROP TABLE ksz.flt_vzorka", {}, {}, QStringLiteral("Hodnota nie je číslo !")},
      {"=", "  ", {}, {}, QStringLiteral("Uveďte hodnotu !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sValue);
    x.t.prompter.aMessages.clear();
    x.f.InitFilter(sPrvy);
    AddRow(x.f, {"Suma", c.sOp, c.sValue});
    if (!c.sMessage.isEmpty()) {
      EXPECT_EQ(LastMessage(x.t), c.sMessage);
      EXPECT_EQ(GridTexts(x.f), QStringList{QString()});
      EXPECT_FALSE(x.f.btnOk->isEnabled());
      AddRow(x.f, {"Suma", "=", "7"}); // still usable
      ASSERT_TRUE(Confirm(x.f));
      EXPECT_EQ(Ids(x.t, x.f), QList<int>{6});
      continue;
    }
    EXPECT_EQ(GridTexts(x.f), QStringList{c.sRow});
    ASSERT_TRUE(Confirm(x.f));
    EXPECT_EQ(Ids(x.t, x.f), c.aIds);
    EXPECT_EQ(x.t.Messages(), QString());
  }
  EXPECT_EQ(TableRows(x.t), 11);
}

// Dates are typed into the expression's mask as dd.mm.yyyy; a missing digit or a
// day the calendar lacks is refused.
TEST(SYS_FilterForm, DateValues) {
  TFixture x;
  struct TCase {
    const char* sOp;
    const char* sValue;
    QList<int> aIds;
    QString sMessage;
  };
  const TCase aCases[] = {
      {"=", "15.03.2026", {1, 7, 10}, {}},
      {"<", "01.01.2026", {5}, {}},
      {">=", "15.03.2026", {1, 2, 7, 10, 11}, {}},
      {"<>", "15.03.2026", {2, 4, 5, 8, 9, 11}, {}},
      {"=", "15.3 .2026", {}, QStringLiteral("Uveďte hodnotu !")},
      {"=", "31.02.2026", {}, QStringLiteral("Hodnota nie je platný dátum !")},
      {"prázdny", "15.3 .2026", {3, 6}, {}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sValue);
    x.t.prompter.aMessages.clear();
    x.f.InitFilter(sPrvy);
    const int nDatum = x.f.cmbLava->findData(QStringLiteral("Dátum"));
    x.f.cmbLava->setCurrentIndex(nDatum);
    emit x.f.cmbLava->activated(nDatum);
    EXPECT_EQ(x.f.Prava->inputMask(), QStringLiteral("99.99.9999")); // Qt leaves out the blank " "
    AddRow(x.f, {"Dátum", c.sOp, c.sValue});
    if (!c.sMessage.isEmpty()) {
      EXPECT_EQ(LastMessage(x.t), c.sMessage);
      EXPECT_EQ(GridTexts(x.f), QStringList{QString()});
      continue;
    }
    ASSERT_TRUE(Confirm(x.f));
    EXPECT_EQ(Ids(x.t, x.f), c.aIds);
    EXPECT_EQ(x.t.Messages(), QString());
  }
}

// "prázdny" on a text finds NULL and empty texts; the operations without a value
// make the value edit read-only.
TEST(SYS_FilterForm, OperationsWithoutValue) {
  TFixture x;
  struct TCase {
    TRow row;
    QString sText;
    QList<int> aIds;
  };
  const TCase aCases[] = {
      {{"Názov", "prázdny"}, QStringLiteral("Názov prázdny"), {10, 11}},
      {{"Názov", "neprázdny"}, QStringLiteral("Názov neprázdny"), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{"Dátum", "neprázdny"}, QStringLiteral("Dátum neprázdny"), {1, 2, 4, 5, 7, 8, 9, 10, 11}},
      {{"Aktívny", "Ano"}, QStringLiteral("Aktívny Ano"), {1, 3, 5, 7, 9}},
      {{"Aktívny", "Nie"}, QStringLiteral("Aktívny Nie"), {2, 6, 8, 11}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sText.toStdString());
    x.f.InitFilter(sPrvy);
    AddRow(x.f, c.row);
    EXPECT_TRUE(x.f.Prava->isReadOnly());
    EXPECT_EQ(x.f.Prava->inputMask(), QString());
    EXPECT_EQ(GridTexts(x.f), QStringList{c.sText});
    ASSERT_TRUE(Confirm(x.f));
    EXPECT_EQ(Ids(x.t, x.f), c.aIds);
  }
  // An operation with a value makes the edit editable again.
  const int nRovne = x.f.cmbCenter->findText(QStringLiteral("="));
  ASSERT_EQ(nRovne, -1); // a logical expression has no "="
  const int nSuma = x.f.cmbLava->findData(QStringLiteral("Suma"));
  x.f.cmbLava->setCurrentIndex(nSuma);
  emit x.f.cmbLava->activated(nSuma);
  x.f.cmbCenter->setCurrentIndex(0);
  emit x.f.cmbCenter->activated(0);
  EXPECT_FALSE(x.f.Prava->isReadOnly());
}

// A missing expression, operation or value gets its message and changes nothing.
TEST(SYS_FilterForm, MissingInputsAreRefused) {
  TFixture x;
  AddRow(x.f, {"Názov", "=", "Novák"});
  const QStringList aBefore = GridTexts(x.f);

  // The heading first in the list leaves no expression chosen.
  x.f.InitFilter(sPrvy);
  AddRow(x.f, {"Názov", "=", "Novák"});
  x.f.cmbLava->setCurrentIndex(0);
  emit x.f.cmbLava->activated(0);
  EXPECT_EQ(x.f.cmbLava->currentIndex(), -1);
  EXPECT_EQ(x.f.cmbCenter->count(), 0);
  x.f.btnPridaj->click();
  ASSERT_FALSE(x.t.prompter.aMessages.isEmpty());
  EXPECT_EQ(x.t.prompter.aMessages.last().kind, TMsgKind::Info);
  EXPECT_EQ(LastMessage(x.t), QStringLiteral("Uveďte výraz !"));
  EXPECT_EQ(GridTexts(x.f), aBefore);

  const int nNazov = x.f.cmbLava->findData(QStringLiteral("Názov"));
  x.f.cmbLava->setCurrentIndex(nNazov);
  emit x.f.cmbLava->activated(nNazov);
  EXPECT_EQ(x.f.cmbCenter->currentIndex(), -1);
  x.f.btnPridaj->click();
  EXPECT_EQ(x.t.prompter.aMessages.last().kind, TMsgKind::Fail);
  EXPECT_EQ(LastMessage(x.t), QStringLiteral("Uveďte operáciu !"));
  EXPECT_EQ(GridTexts(x.f), aBefore);
  SYS_Error->Reset();

  AddRow(x.f, {"Názov", "obsahuje", ""});
  EXPECT_EQ(LastMessage(x.t), QStringLiteral("Uveďte hodnotu !"));
  EXPECT_EQ(GridTexts(x.f), aBefore);
}

// InitFilter offers the type's expressions, headings without their "\", and
// chooses the first one with its first operation.
TEST(SYS_FilterForm, InitFilterOffersTheTypesExpressions) {
  TFixture x;
  QStringList aShown;
  for (int i = 0; i < x.f.cmbLava->count(); ++i)
    aShown.append(x.f.cmbLava->itemText(i));
  EXPECT_EQ(aShown, (QStringList{QStringLiteral("Vzorka"), QStringLiteral("Názov"), QStringLiteral("Suma"),
                                 QStringLiteral("Dátum"), QStringLiteral("Aktívny")}));
  EXPECT_EQ(x.f.cmbLava->currentIndex(), -1); // the heading was first
  EXPECT_TRUE(x.f.bJeFilter);

  x.f.InitFilter(sDruhy);
  EXPECT_EQ(x.f.GetTyp(), sDruhy);
  EXPECT_EQ(x.f.cmbLava->currentText(), QStringLiteral("Číslo"));
  EXPECT_EQ(x.f.cmbCenter->currentText(), QStringLiteral("="));
  QStringList aOps;
  for (int i = 0; i < x.f.cmbCenter->count(); ++i)
    aOps.append(x.f.cmbCenter->itemText(i));
  EXPECT_EQ(aOps.join(QLatin1Char(' ')), QStringLiteral("= <> < > <= >="));
  EXPECT_FALSE(x.f.Prava->isReadOnly());
}

// One window serves dialog after dialog: the second InitFilter keeps nothing of the
// first dialog's rows or filter.
TEST(SYS_FilterForm, SecondDialogStartsClean) {
  TFixture x;
  AddRows(x.f, {{"Názov", "=", "Novák"}, Alebo, {"Suma", "=", "7"}});
  ASSERT_TRUE(Confirm(x.f));
  EXPECT_EQ(Ids(x.t, x.f), (QList<int>{1, 6}));

  x.f.InitFilter(sDruhy);
  EXPECT_EQ(x.f.GetFilterString(), QString());
  EXPECT_EQ(x.f.GetPrintString(), QString());
  EXPECT_EQ(GridTexts(x.f), QStringList{QString()});
  EXPECT_EQ(Condition(x.f, 0), QString());
  EXPECT_FALSE(x.f.btnOk->isEnabled());
  EXPECT_EQ(x.f.cmbLava->count(), 1);
  AddRow(x.f, {"Číslo", "=", "5"});
  ASSERT_TRUE(Confirm(x.f));
  EXPECT_EQ(x.f.GetPrintString(), QStringLiteral("Filter: Číslo = 5"));
  EXPECT_EQ(Ids(x.t, x.f), QList<int>{5});

  x.f.StopFilter();
  EXPECT_EQ(x.f.GetFilterString(), QString());
  EXPECT_EQ(x.f.cmbLava->count(), 0);
  EXPECT_EQ(GridTexts(x.f), QStringList{QString()});
}

// A type without expressions shows no window: a warning, and no filter.
TEST(SYS_FilterForm, TypeWithoutExpressionsWarns) {
  TFixture x;
  x.f.InitFilter(QStringLiteral("TFLT_Ziadny"));
  EXPECT_FALSE(x.f.bJeFilter);
  EXPECT_EQ(x.f.cmbLava->count(), 0);
  bool bShown = false;
  QTimer::singleShot(0, qApp, [&bShown] {
    if (QWidget* p = QApplication::activeModalWidget()) {
      bShown = true;
      p->close();
    }
  });
  EXPECT_FALSE(x.f.RunFilter());
  QApplication::processEvents();
  EXPECT_FALSE(bShown);
  ASSERT_EQ(x.t.prompter.aMessages.size(), 1);
  EXPECT_EQ(x.t.prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(LastMessage(x.t), QStringLiteral("Pre tento dialóg filter zatiaľ nefunguje !"));
}

// Cancel (or Escape) keeps the confirmed filter; "Nový filter" drops it at once.
TEST(SYS_FilterForm, CancelKeepsTheConfirmedFilter) {
  TFixture x;
  AddRow(x.f, {"Názov", "=", "Novák"});
  ASSERT_TRUE(Confirm(x.f));
  const QString sFilter = x.f.GetFilterString();

  OnModalWindow([](QWidget* p) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(p, &escape);
  });
  EXPECT_TRUE(x.f.RunFilter());
  EXPECT_EQ(x.f.GetFilterString(), sFilter);
  EXPECT_EQ(x.f.isVisible(), false);

  OnModalWindow([&x](QWidget*) {
    x.f.btnNovy->click();
    EXPECT_FALSE(x.f.btnOk->isEnabled());
    x.f.btnZrus->click();
  });
  EXPECT_FALSE(x.f.RunFilter());
  EXPECT_EQ(x.f.GetFilterString(), QString());
}

// Deleting moves the rows below up; the last row deleted leaves one empty row and
// the buttons that need a row disabled. Dragging a row moves its condition with it.
TEST(SYS_FilterForm, RowsAreDeletedAndMoved) {
  TFixture x;
  const QString sAlebo = QStringLiteral("----------   A L E B O   ----------");
  EXPECT_FALSE(x.f.btnVymaz->isEnabled());
  AddRows(x.f, {{"Názov", "=", "Novák"}, Alebo, {"Suma", "=", "7"}, {"Aktívny", "Ano"}});
  EXPECT_TRUE(x.f.btnVymaz->isEnabled());
  EXPECT_EQ(x.f.Vyrazy->currentRow(), 3);

  x.f.Vyrazy->verticalHeader()->moveSection(3, 0);
  EXPECT_EQ(GridTexts(x.f), (QStringList{QStringLiteral("Aktívny Ano"), QStringLiteral("Názov = Novák"), sAlebo,
                                         QStringLiteral("Suma = 7")}));
  EXPECT_EQ(x.f.Vyrazy->verticalHeader()->logicalIndex(0), 0);
  ASSERT_TRUE(Confirm(x.f));
  EXPECT_EQ(x.f.GetPrintString(), QStringLiteral("Filter: (Aktívny Ano & Názov = Novák) | (Suma = 7)"));
  EXPECT_EQ(Ids(x.t, x.f), (QList<int>{1, 6}));

  x.f.Vyrazy->setCurrentCell(1, 0);
  x.f.btnVymaz->click();
  EXPECT_EQ(GridTexts(x.f), (QStringList{QStringLiteral("Aktívny Ano"), sAlebo, QStringLiteral("Suma = 7")}));
  for (int i = 0; i < 3; ++i) {
    x.f.Vyrazy->setCurrentCell(0, 0);
    x.f.btnVymaz->click();
  }
  EXPECT_EQ(GridTexts(x.f), QStringList{QString()});
  EXPECT_EQ(Condition(x.f, 0), QString());
  EXPECT_FALSE(x.f.btnVymaz->isEnabled());
  EXPECT_FALSE(x.f.btnSkupina->isEnabled());
  EXPECT_FALSE(x.f.btnOk->isEnabled());
}
