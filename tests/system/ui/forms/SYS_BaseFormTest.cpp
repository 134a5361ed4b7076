#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "support/SampleOverviews.h"
#include "support/TripyKlaves.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "support/ModalWindow.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/overview/SYS_StrankyZoznamu.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"
#include "system/ui/dialogs/SYS_VyberRokaForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A document form with one lookup of partners: the triple partner / partner_refer /
// partner_nazov on an in-memory header, tied to the relation of the documents'
// partner column.
class TDokladForm : public TSYS_BaseForm {
public:
  TDokladForm() : Hlavicka(nullptr, QStringLiteral("Hlavicka")) {
    Hlavicka.AddField(QStringLiteral("partner"), TFieldType::Integer);
    Hlavicka.AddField(QStringLiteral("partner_refer"), TFieldType::String, 30);
    Hlavicka.AddField(QStringLiteral("partner_nazov"), TFieldType::String, 50);
    Hlavicka.CreateDataSet();
    TSYS_FormLayout(this, Hlavicka)
        .Row("Partner:", SYS_Layout::Lookup("partner_refer"), SYS_Layout::Lookup("partner_nazov"));
    FormCreate();
  }
  int FGetCisloVztahu(const QString& sField, bool) override {
    return sField == QStringLiteral("partner")
               ? FindCisloVztahu(9002, QStringLiteral("KSZ.smp_doklad.partner"), bZoznamySedenia)
               : -1;
  }
  // Look-ups from the code lists the session keeps, as a record form's.
  void ZoZoznamovSedenia() { bZoznamySedenia = true; }
  bool BeforeCiselnik(const QString& sField) override {
    TSYS_BaseForm::BeforeCiselnik(sField);
    if (!sOnlyRefer.isEmpty())
      AddFilterCiselnik(QStringLiteral(" AND (subjekty.refer = :len_refer)"), {{QStringLiteral("len_refer"), sOnlyRefer}});
    return true;
  }
  void AfterCiselnik(const QString& sField, int nCS) override { aAfter.append(sField + QLatin1Char('=') + QString::number(nCS)); }

  TSYS_ButtonEdit* Editor(const char* sName) { return findChild<TSYS_ButtonEdit*>(QString::fromLatin1(sName)); }
  QString Triple() {
    return Hlavicka.FieldByName(QStringLiteral("partner")).AsString() + QLatin1Char('|') +
           Hlavicka.FieldByName(QStringLiteral("partner_refer")).AsString() + QLatin1Char('|') +
           Hlavicka.FieldByName(QStringLiteral("partner_nazov")).AsString();
  }
  // The user types sText into the editor and leaves it.
  void Type(TSYS_ButtonEdit* pEdit, const QString& sText) {
    pEdit->setText(sText);
    emit pEdit->textEdited(sText);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pEdit, &out);
  }

  // As a record window that began a record: look-ups answered from the lists kept.
  void ZoznamySedenia() { bZoznamySedenia = true; }

  TSYS_DataSet Hlavicka;
  QString sOnlyRefer;
  QStringList aAfter;
};

class BaseFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    SampleModule::Install(session.owner);
    SampleModule::AddPartners(session.owner, 3); // P00001 .. P00003, "Partner 1" ..
    session.AsOwner(QStringLiteral(
        "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES"
        "  (9001, 2026, 'A%1', 'Percento', 0, 0), (9001, 2026, 'AX1', 'Iks', 0, 0),"
        "  (9001, 2026, 'B_2', 'Podčiarkovník', 0, 0), (9001, 2026, 'BY2', 'Ypsilon', 0, 0),"
        "  (9001, 2026, 'Q1', 'O''Neil', 0, 0), (9001, 2026, 'Q2', 'ONeil', 0, 0);"
        "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, typ) VALUES (900201, 9002, 'ksz.smp_doklad.partner', 'S');"
        "INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (900201, 9001);"));
    oldPicker = SYS_PickSubjekt();
    SYS_PickSubjekt() = [this](int nZlozka, const QString& sFilter, const TSYS_Params& params, bool,
                               bool bVzdyUkaz, int nNaZazname) {
      aPicks.append(QString::number(nZlozka) + QLatin1Char(' ') + sFilter + QLatin1Char(' ') +
                    params.Value(QStringLiteral("ciselnik_text")).toString());
      bShown = bVzdyUkaz;
      nStoodOn = nNaZazname;
      return nPickAnswer;
    };
  }
  void TearDown() override { SYS_PickSubjekt() = oldPicker; }

  int Cislo(const QString& sRefer) {
    return session.module.SQLConnect
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"), {{QStringLiteral("r"), sRefer}})
        .toInt();
  }

  TClientSession session;
  TSYS_PickSubjekt oldPicker;
  QStringList aPicks;
  int nPickAnswer = -1;
  bool bShown = false; // the last pick was to show its window
  int nStoodOn = 0;    // the record the last pick's list was to stand on
};

// Typed text with exactly one match fills the whole triple without asking; LIKE
// wildcards and apostrophes match only themselves, letter case does not count.
TEST_F(BaseFormTest, TypedTextWithOneMatchFillsTheTripleWithoutPicker) {
  struct TCase {
    const char* sEditor;
    QString sTyped;
    QString sRefer;
    QString sNazov;
  } aCases[] = {
      {"DBpartner_refer", QStringLiteral("p00002"), QStringLiteral("P00002"), QStringLiteral("Partner 2")},
      {"DBpartner_refer", QStringLiteral("A%"), QStringLiteral("A%1"), QStringLiteral("Percento")},
      {"DBpartner_refer", QStringLiteral("b_"), QStringLiteral("B_2"), QStringLiteral("Podčiarkovník")},
      {"DBpartner_nazov", QStringLiteral("o'n"), QStringLiteral("Q1"), QStringLiteral("O'Neil")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sTyped.toStdString());
    TDokladForm form;
    form.Type(form.Editor(c.sEditor), c.sTyped);
    const int nCislo = Cislo(c.sRefer);
    EXPECT_EQ(form.Triple(), QString::number(nCislo) + QLatin1Char('|') + c.sRefer + QLatin1Char('|') + c.sNazov);
    EXPECT_EQ(form.aAfter, QStringList{QStringLiteral("partner=") + QString::number(nCislo)});
    EXPECT_EQ(form.Editor("DBpartner_refer")->text(), c.sRefer);
    EXPECT_EQ(form.Editor("DBpartner_refer")->Tag, 0);
    EXPECT_TRUE(aPicks.isEmpty()) << aPicks.join(QStringLiteral("; ")).toStdString();
  }
  EXPECT_EQ(session.Messages(), QString());
}

// Several matches ask the picker with the typed text as a bound pattern; its
// answer fills the triple, leaving without an answer empties it.
TEST_F(BaseFormTest, TypedTextWithSeveralMatchesAsksThePicker) {
  TDokladForm form;
  nPickAnswer = Cislo(QStringLiteral("P00003"));
  form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P0000"));
  ASSERT_EQ(aPicks, QStringList{QStringLiteral("9001  AND (subjekty.refer ILIKE :ciselnik_text) %P0000%")});
  EXPECT_EQ(form.Triple(), QString::number(nPickAnswer) + QStringLiteral("|P00003|Partner 3"));

  nPickAnswer = -1;
  form.Type(form.Editor("DBpartner_nazov"), QStringLiteral("Partner"));
  EXPECT_EQ(aPicks.size(), 2);
  EXPECT_EQ(form.Triple(), QStringLiteral("||"));
  EXPECT_EQ(form.aAfter.last(), QStringLiteral("partner=-1"));

  // Text the program filled (Tag 0) is not searched again when the editor is left.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(form.Editor("DBpartner_refer"), &out);
  EXPECT_EQ(aPicks.size(), 2);
}

// A typed text that no record holds opens the whole list, window shown, on the
// record whose code begins most like it: the longest beginning alike, then the first
// code after the text, else the last one before it, in the database's Slovak order
// ("ch" after "h"). The descendant's filter stays. A window keeping the session's
// lists, which reads the small folder whole and answers locally, opens it on the
// same record as one asking the server.
TEST_F(BaseFormTest, TypedTextWithoutMatchOpensTheWholeListOnTheNearestCode) {
  session.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES"
                                 "  (9001, 2026, 'C1', 'Cé', 0, 0), (9001, 2026, 'H1', 'Há', 0, 0),"
                                 "  (9001, 2026, 'CH1', 'Chá', 0, 0), (9001, 2026, 'CJ1', 'Cjé', 0, 0),"
                                 "  (9001, 2026, 'Č1', 'Čé', 0, 0)"));
  struct TCase {
    QString sTyped, sOnlyRefer, sNearest;
  } aCases[] = {
      {QStringLiteral("P00009"), {}, QStringLiteral("P00003")},
      {QStringLiteral("p00003x"), {}, QStringLiteral("P00003")},
      {QStringLiteral("Q0"), {}, QStringLiteral("Q1")},
      {QStringLiteral("Q3"), {}, QStringLiteral("Q2")},
      {QStringLiteral("AY"), {}, QStringLiteral("AX1")},
      {QStringLiteral("I"), {}, QStringLiteral("P00001")},
      {QStringLiteral("D"), {}, QStringLiteral("H1")},
      {QStringLiteral("c2"), {}, QStringLiteral("CJ1")},
      // "ch" sorts after "h": the first code after "cz" is CH1 (by the characters'
      // codes it would be the last before it, CJ1).
      {QStringLiteral("cz"), {}, QStringLiteral("CH1")},
      {QStringLiteral("čx"), {}, QStringLiteral("Č1")},
      // The code the filter leaves is there for another text: none matches under it.
      {QStringLiteral("P00002"), QStringLiteral("P00001"), QStringLiteral("P00001")},
  };
  for (const bool bZoznamy : {false, true}) {
    SCOPED_TRACE(bZoznamy ? "the session's lists" : "the server");
    for (const TCase& c : aCases) {
      SCOPED_TRACE(c.sTyped.toStdString());
      TDokladForm form;
      if (bZoznamy) {
        form.ZoznamySedenia();
        TSYS_ZoznamySedenia::NovyZaznam();
      }
      form.sOnlyRefer = c.sOnlyRefer;
      aPicks.clear();
      nPickAnswer = Cislo(c.sNearest);
      form.Type(form.Editor("DBpartner_refer"), c.sTyped);
      const QString sFilter = c.sOnlyRefer.isEmpty() ? QString() : QStringLiteral(" AND (subjekty.refer = :len_refer)");
      EXPECT_EQ(aPicks, QStringList{QStringLiteral("9001 ") + sFilter + QLatin1Char(' ')});
      EXPECT_TRUE(bShown);
      EXPECT_EQ(nStoodOn, Cislo(c.sNearest));
      EXPECT_EQ(form.Triple().section(QLatin1Char('|'), 1, 1), c.sNearest);
    }
  }
  EXPECT_EQ(session.Messages(), QString());
}

// A descendant's filter narrows the choice by a bound value: the same text then
// has a single match and needs no picker.
TEST_F(BaseFormTest, FilterOfTheDescendantRestrictsTheMatches) {
  TDokladForm form;
  form.sOnlyRefer = QStringLiteral("P00001");
  form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P0000"));
  EXPECT_TRUE(aPicks.isEmpty());
  EXPECT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P00001"))) + QStringLiteral("|P00001|Partner 1"));
  EXPECT_EQ(form.GetFilterParams().Value(QStringLiteral("len_refer")).toString(), QStringLiteral("P00001"));
}

// In a window that keeps the session's lists, a small folder is read whole with its
// first look-up: every code typed after, found or not, costs no trip, and the list a
// code no record holds opens on the same nearest code the server names. A folder too
// long to be read whole is searched by the server: a code the session has not looked
// up costs one trip where a single record holds it (its code and name come with the
// search), one more for the code of the record a picker chose, one for a code no
// record holds (the search, the folder and the nearest code travel together); asked
// again it costs none. The answers are those of a window reading the server. A name
// another session changes and a record it adds are seen at the next record.
TEST_F(BaseFormTest, TypedCodesAreAnsweredFromTheSessionsListsFoundOrNot) {
  for (const bool bDlha : {false, true}) {
    SCOPED_TRACE(bDlha ? "a long folder" : "a small folder");
    if (bDlha) // L0001 .. L2000: no code nor name holds the texts typed below
      session.AsOwner(QStringLiteral(
          "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
          "SELECT 9001, 2026, 'L' || lpad(i::text, 4, '0'), 'Dlhý ' || i, 0, 0 FROM generate_series(1, 2000) i"));
    TDokladForm form;
    form.ZoznamySedenia();
    TSYS_ZoznamySedenia::NovyZaznam();
    form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P00001")); // reads the catalogue once
    ASSERT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P00001"))) + QStringLiteral("|P00001|Partner 1"));
    struct TCase {
      const char* sEditor;
      QString sTyped, sRefer, sNazov;
      bool bPicker; // several records hold the text: the picker chooses (the last code)
      qint64 nTrips, nTripsDlha;
    } aCases[] = {
        {"DBpartner_refer", QStringLiteral("p00002"), QStringLiteral("P00002"), QStringLiteral("Partner 2"), false, 0, 1},
        {"DBpartner_nazov", QStringLiteral("o'n"), QStringLiteral("Q1"), QStringLiteral("O'Neil"), false, 0, 1},
        {"DBpartner_refer", QStringLiteral("b_"), QStringLiteral("B_2"), QStringLiteral("Podčiarkovník"), false, 0, 1},
        // The picker's list under the text is the server's (a window shows it).
        {"DBpartner_refer", QStringLiteral("P0000"), QStringLiteral("P00003"), QStringLiteral("Partner 3"), true, 1, 2},
        {"DBpartner_refer", QStringLiteral("p00002"), QStringLiteral("P00002"), QStringLiteral("Partner 2"), false, 0, 0},
    };
    for (const TCase& c : aCases) {
      SCOPED_TRACE(c.sTyped.toStdString());
      aPicks.clear();
      nPickAnswer = Cislo(QStringLiteral("P00003"));
      const TTripyKlaves cena =
          TTripyKlaves::Zmeraj(session.module.SQLConnect, [&] { form.Type(form.Editor(c.sEditor), c.sTyped); });
      EXPECT_EQ(form.Triple(), QString::number(Cislo(c.sRefer)) + QLatin1Char('|') + c.sRefer + QLatin1Char('|') + c.sNazov);
      EXPECT_EQ(aPicks.size(), c.bPicker ? 1 : 0);
      EXPECT_EQ(cena.nTrips, bDlha ? c.nTripsDlha : c.nTrips) << cena.Stopa();
    }
    // No record holds the text: the whole list on the nearest code, as outside the
    // lists; the same text typed again costs no trip in either folder.
    struct TChyba {
      QString sTyped, sNearest;
      qint64 nTrips, nTripsDlha;
    } aChyby[] = {
        {QStringLiteral("P00009"), QStringLiteral("P00003"), 0, 1},
        {QStringLiteral("P00009"), QStringLiteral("P00003"), 0, 0},
        // The code and name of a record the picker chose that the session has not
        // seen: one trip more in a long folder (a list window gives them with its rows).
        {QStringLiteral("q3"), QStringLiteral("Q2"), 0, 2},
        {QStringLiteral("AY"), QStringLiteral("AX1"), 0, 2},
    };
    for (const TChyba& c : aChyby) {
      SCOPED_TRACE(c.sTyped.toStdString());
      aPicks.clear();
      bShown = false;
      nStoodOn = 0;
      nPickAnswer = Cislo(c.sNearest);
      const TTripyKlaves cena = TTripyKlaves::Zmeraj(
          session.module.SQLConnect, [&] { form.Type(form.Editor("DBpartner_refer"), c.sTyped); });
      EXPECT_EQ(aPicks, QStringList{QStringLiteral("9001  ")});
      EXPECT_TRUE(bShown);
      EXPECT_EQ(nStoodOn, Cislo(c.sNearest));
      EXPECT_EQ(form.Triple().section(QLatin1Char('|'), 1, 1), c.sNearest);
      EXPECT_EQ(cena.nTrips, bDlha ? c.nTripsDlha : c.nTrips) << cena.Stopa();
    }

    // Another session renames a partner and adds one: the open record keeps its
    // lists, the next one sees both.
    session.AsOwner(QStringLiteral(
        "UPDATE ksz.subjekty SET nazov = 'Partner dva' WHERE refer = 'P00002';"
        "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (9001, 2026, 'P00007', 'Nový', 0, 0)"));
    form.Type(form.Editor("DBpartner_refer"), QStringLiteral("p00002"));
    EXPECT_EQ(form.Triple().section(QLatin1Char('|'), 2), QStringLiteral("Partner 2"));
    aPicks.clear();
    nPickAnswer = Cislo(QStringLiteral("P00003"));
    form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P00007"));
    if (!bDlha) // a long folder's search is the server's
      EXPECT_EQ(aPicks.size(), 1) << "the small folder read whole is the open record's";
    TSYS_ZoznamySedenia::NovyZaznam();
    form.Type(form.Editor("DBpartner_refer"), QStringLiteral("p00002"));
    EXPECT_EQ(form.Triple().section(QLatin1Char('|'), 2), QStringLiteral("Partner dva"));
    aPicks.clear();
    form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P00007"));
    EXPECT_TRUE(aPicks.isEmpty());
    EXPECT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P00007"))) + QStringLiteral("|P00007|Nový"));
    session.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE refer = 'P00007';"
                                   "UPDATE ksz.subjekty SET nazov = 'Partner 2' WHERE refer = 'P00002'"));
  }
  EXPECT_EQ(session.Messages(), QString());
}

// A pick in a relation of two folders, the session keeping neither the offer nor the
// folders' records yet: the folder offer and each folder's single-record check travel
// in one trip, so that the folder the user chooses (the second, holding one partner)
// gives its record with no trip after the choice and no list. The offer and the
// check kept, the same pick costs no trip; another session's second partner in that
// folder is seen at the next record, where the pick goes to the list.
TEST_F(BaseFormTest, APickAmongFoldersSendsEachFoldersCheckWithTheOffer) {
  session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9009, 'Iní partneri', 9001, 'R#####', 'A', 'N', 'A');"
      "INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (900201, 9009);"
      "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (9009, 2026, 'R00001', 'Iný 1', 0, 0)"));
  TDokladForm form;
  form.ZoznamySedenia();
  TSYS_ZoznamySedenia::NovyZaznam();
  // A typed code reads what the session keeps of the folders (their listing by year).
  form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P00001"));
  ASSERT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P00001"))) + QStringLiteral("|P00001|Partner 1"));
  const auto vyber = [&] {
    QStringList aPonuka;
    OnModalWindow([&](QWidget* pModal) {
      auto* pZlozky = pModal->findChild<QListWidget*>(QStringLiteral("Grid"));
      ASSERT_NE(pZlozky, nullptr);
      for (int i = 0; i < pZlozky->count(); ++i)
        aPonuka.append(pZlozky->item(i)->text());
      pZlozky->setCurrentRow(int(aPonuka.indexOf(QStringLiteral("Iní partneri"))));
      QTest::keyClick(pModal, Qt::Key_Escape);
    });
    aPicks.clear();
    nPickAnswer = -1;
    const TTripyKlaves cena =
        TTripyKlaves::Zmeraj(session.module.SQLConnect, [&] { form.Pick(form.Editor("DBpartner_refer")); });
    aPonuka.sort();
    EXPECT_EQ(aPonuka, (QStringList{QStringLiteral("Iní partneri"), QStringLiteral("Vzoroví partneri")}));
    return cena;
  };
  for (const qint64 nTrips : {1, 0}) {
    SCOPED_TRACE(nTrips == 1 ? "the first pick" : "the pick again");
    const TTripyKlaves cena = vyber();
    EXPECT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("R00001"))) + QStringLiteral("|R00001|Iný 1"));
    EXPECT_TRUE(aPicks.isEmpty());
    EXPECT_EQ(cena.nTrips, nTrips) << cena.Stopa();
  }
  session.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                 "VALUES (9009, 2026, 'R00002', 'Iný 2', 0, 0)"));
  TSYS_ZoznamySedenia::NovyZaznam();
  vyber();
  EXPECT_EQ(aPicks, QStringList{QStringLiteral("9009  ")});
  EXPECT_EQ(session.Messages(), QString());
}

// A lookup without a target folder reports why and changes nothing.
TEST_F(BaseFormTest, PickWithoutTargetFolderFails) {
  session.AsOwner(QStringLiteral("DELETE FROM ksz.vztahy_zlozky"));
  TDokladForm form;
  form.Hlavicka.Append();
  form.Pick(form.Editor("DBpartner_refer"));
  EXPECT_EQ(session.Messages(),
            QStringLiteral("Chyba pri výbere zložky !\r\rChybové hlásenie:\rVzťah nemá nastavenú žiadnu cieľovú zložku !"));
  EXPECT_EQ(form.Triple(), QStringLiteral("||"));
  EXPECT_TRUE(form.aAfter.isEmpty());
  EXPECT_TRUE(aPicks.isEmpty());
}

// The record information shows the register data of a record; creator 0 is the
// administrator, a class not kept by years has no period.
TEST_F(BaseFormTest, RecordInformationShowsTheRegister) {
  session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.uzivatelia (cislo_subjektu, login_sql, plny_nazov) VALUES (77, 'jnova', 'Jana Nová');"
      "UPDATE ksz.subjekty SET datum_vzniku = '2026-02-03 08:09:10', datum_zmeny = '2026-03-04 11:12:13', "
      "vytvoril = 0, zmenil = 77 WHERE refer = 'Q1'"));
  TSYS_ShowSQLForm form;
  const int nCislo = Cislo(QStringLiteral("Q1"));
  form.SetCisloSubjektu(nCislo);
  const QStringList aShown{form.edtID->text(),         form.edtRefer->text(),        form.edtNazov->text(),
                           form.edtObdobie->text(),    form.edtPrehlad->text(),      form.edtNazovPrehladu->text(),
                           form.edtZlozka->text(),     form.edtNazovZlozky->text(),  form.edtDatumVzniku->text(),
                           form.edtVytvoril->text(),   form.edtDatumZmeny->text(),   form.edtZmenil->text()};
  EXPECT_EQ(aShown, (QStringList{QString::number(nCislo), "Q1", "O'Neil", "nie je nastavené", "9001",
                                 "Vzoroví partneri", "9001", "Vzoroví partneri", "03.02.2026 08:09:10",
                                 "Administrátor (sa)", "04.03.2026 11:12:13", "Jana Nová"}));

  TSYS_ShowSQLForm missing;
  missing.SetCisloSubjektu(999999);
  EXPECT_EQ(missing.edtID->text(), QStringLiteral("-1"));
  EXPECT_EQ(missing.edtVytvoril->text(), QString());
  EXPECT_EQ(session.Messages(), QString());
}

// The year choice preselects the working year and gives the year the user chose;
// a working year without its row preselects nothing.
TEST_F(BaseFormTest, YearChoiceGivesTheChosenYear) {
  session.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok) VALUES (2027), (2025), (2026)"));
  TSYS_VyberRokaForm form;
  ASSERT_EQ(form.cmbRok->count(), 3);
  EXPECT_EQ(form.cmbRok->itemText(0), QStringLiteral("2025"));
  EXPECT_EQ(form.Rok(), QStringLiteral("2026"));
  OnModalWindow([](QWidget* pModal) {
    auto* p = static_cast<TSYS_VyberRokaForm*>(pModal);
    p->cmbRok->setCurrentIndex(p->cmbRok->findText(QStringLiteral("2027")));
    p->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  form.exec();
  EXPECT_EQ(form.Rok(), QStringLiteral("2027"));

  SYS_Global->sRok = QStringLiteral("2030");
  TSYS_VyberRokaForm other;
  EXPECT_EQ(other.Rok(), QString());
}

// The real record picker over the sample partners P00001 .. P00011.
class PickerTest : public ::testing::Test {
protected:
  void SetUp() override {
    SampleModule::Install(session.owner);
    SampleModule::AddPartners(session.owner, Partnerov());
    session.AsOwner(QStringLiteral(
        "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, typ) VALUES (900201, 9002, 'ksz.smp_doklad.partner', 'S');"
        "INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (900201, 9001);"));
    oldPicker = SYS_PickSubjekt();
    InstallSYS_HladajForm();
  }
  void TearDown() override { SYS_PickSubjekt() = oldPicker; }
  virtual int Partnerov() const { return 11; }

  int Cislo(const QString& sRefer) {
    return session.module.SQLConnect
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"), {{QStringLiteral("r"), sRefer}})
        .toInt();
  }
  static TSYS_HladajForm* Picker(QWidget* pModal) {
    auto* p = qobject_cast<TSYS_HladajForm*>(pModal);
    EXPECT_NE(p, nullptr);
    return p;
  }
  static QStringList Listed(TSYS_HladajForm* p) {
    QStringList a;
    const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
    for (int r = 0; r < ds.RecordCount(); ++r)
      a.append(ds.RowText(r, ds.FieldByName(QStringLiteral("refer")).Index()));
    return a;
  }

  TClientSession session;
  TSYS_PickSubjekt oldPicker;
};

// Typed text with two matches opens the picker listing just them; the second row
// chosen by the OK button, Enter or a double click fills the triple with it.
TEST_F(PickerTest, ChosenRowFillsTheLookup) {
  using TChoose = std::function<void(TSYS_HladajForm*)>;
  const TChoose fEnter = [](TSYS_HladajForm* p) {
    TSYS_Grid* g = p->GetFormGrid()->DevGrid;
    g->First();
    g->Next();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&g->View(), &key);
  };
  const TChoose fButton = [](TSYS_HladajForm* p) {
    p->GetFormGrid()->DevGrid->Last();
    p->btnPrenos->trigger();
  };
  const TChoose fDoubleClick = [](TSYS_HladajForm* p) {
    QTreeView& view = p->GetFormGrid()->DevGrid->View();
    const QPoint pos = view.visualRect(view.model()->index(1, 0)).center();
    // A double click arrives as press, release and the double click itself.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
      QMouseEvent click(type, pos, view.viewport()->mapToGlobal(pos), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view.viewport(), &click);
    }
  };
  const std::pair<const char*, TChoose> aCases[] = {{"Enter", fEnter}, {"OK", fButton}, {"double click", fDoubleClick}};
  for (const auto& [sHow, fChoose] : aCases) {
    SCOPED_TRACE(sHow);
    TDokladForm form;
    QStringList aListed;
    bool bPrenos = false;
    OnModalWindow([&, fChoose = fChoose](QWidget* pModal) {
      TSYS_HladajForm* p = Picker(pModal);
      if (!p)
        return pModal->close(), void();
      aListed = Listed(p);
      bPrenos = p->btnPrenos->isVisible();
      fChoose(p);
      if (p->isVisible()) {
        ADD_FAILURE() << "the picker stayed open";
        p->close();
      }
    });
    form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P0001"));
    EXPECT_EQ(aListed, (QStringList{QStringLiteral("P00010"), QStringLiteral("P00011")}));
    EXPECT_TRUE(bPrenos);
    EXPECT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P00011"))) + QStringLiteral("|P00011|Partner 11"));
  }
  EXPECT_EQ(session.Messages(), QString());
}

// A typed code that no record has opens the real picker on the whole folder, its
// current row the nearest code.
TEST_F(PickerTest, TypedCodeWithoutMatchOpensTheListOnTheNearestCode) {
  TDokladForm form;
  int nListed = 0;
  QString sCurrent;
  OnModalWindow([&](QWidget* pModal) {
    if (TSYS_HladajForm* p = Picker(pModal)) {
      const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
      nListed = ds.RecordCount();
      sCurrent = ds.FieldByName(QStringLiteral("refer")).AsString();
      p->btnPrenos->trigger();
    }
    if (pModal->isVisible())
      pModal->close();
  });
  form.Type(form.Editor("DBpartner_refer"), QStringLiteral("P000075"));
  EXPECT_EQ(nListed, 11);
  EXPECT_EQ(sCurrent, QStringLiteral("P00007"));
  EXPECT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P00007"))) + QStringLiteral("|P00007|Partner 7"));
  EXPECT_EQ(session.Messages(), QString());
}

// Closing the picker with Esc picks nothing: a filled lookup keeps its record.
TEST_F(PickerTest, CancelLeavesTheLookupAsItWas) {
  TDokladForm form;
  const int nCislo = Cislo(QStringLiteral("P00004"));
  form.Hlavicka.Append();
  form.Hlavicka.FieldByName(QStringLiteral("partner")).SetAsInteger(nCislo);
  form.Hlavicka.FieldByName(QStringLiteral("partner_refer")).SetAsString(QStringLiteral("P00004"));
  form.Hlavicka.FieldByName(QStringLiteral("partner_nazov")).SetAsString(QStringLiteral("Partner 4"));
  form.Hlavicka.Post();
  int nListed = 0;
  OnModalWindow([&](QWidget* pModal) {
    if (TSYS_HladajForm* p = Picker(pModal))
      nListed = p->GetFormGrid()->Hlavicka.RecordCount();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pModal, &esc);
    EXPECT_FALSE(pModal->isVisible());
  });
  emit form.Editor("DBpartner_refer")->Pick();
  EXPECT_EQ(nListed, 11);
  EXPECT_EQ(form.Triple(), QString::number(nCislo) + QStringLiteral("|P00004|Partner 4"));
  EXPECT_EQ(session.Messages(), QString());
}

// A filter leaving one record returns it without a window unless the window is
// asked for; bound values of the filter reach the list.
TEST_F(PickerTest, SingleRecordIsTakenWithoutWindow) {
  const QString sFilter = QStringLiteral(" AND (subjekty.refer = :jeden)");
  const TSYS_Params params{{QStringLiteral("jeden"), QStringLiteral("P00003")}};
  EXPECT_EQ(SYS_HladajSubjekt(SampleModule::nZlozka, sFilter, params, false, false), Cislo(QStringLiteral("P00003")));

  int nListed = 0;
  OnModalWindow([&](QWidget* pModal) {
    if (TSYS_HladajForm* p = Picker(pModal))
      nListed = p->GetFormGrid()->Hlavicka.RecordCount();
    pModal->close();
  });
  EXPECT_EQ(SYS_HladajSubjekt(SampleModule::nZlozka, sFilter, params, false, true), -1);
  EXPECT_EQ(nListed, 1);
  EXPECT_EQ(session.Messages(), QString());
}

// The first picker of a folder takes a band across the middle of the screen; the
// place and size it is closed with come back with the next one, and a layout row
// a record form made (search columns -1) still gets the computed band.
// Codes picked by keys (Ctrl+Enter on the look-up editor, the arrows, Enter), as a
// bookkeeper picks one a line: the window's folder, class and menus are read by the
// session's first pick, its stored layout and place travel with the list's read, the
// chosen code's name comes from the list, and the window writes its layout and place
// only when they changed since it opened, stored or not. A pick after the first costs the list's trip alone.
TEST_F(PickerTest, CodesPickedByKeysCostTheListsTripAndWriteOnlyWhatChanged) {
  TDokladForm form;
  form.ZoZoznamovSedenia();
  // A record began: the session's kept code lists are checked with the next trip.
  TSYS_ZoznamySedenia::NovyZaznam();
  TSYS_ButtonEdit* pEdit = form.Editor("DBpartner_refer");
  const auto fVyber = [&](const QString& sKod, const std::function<void(TSYS_HladajForm*)>& fVOkne) {
    OnModalWindow([&](QWidget* pModal) {
      TSYS_HladajForm* p = Picker(pModal);
      if (!p)
        return pModal->close(), void();
      if (fVOkne)
        fVOkne(p);
      TSYS_Grid* g = p->GetFormGrid()->DevGrid;
      const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
      const int nRefer = ds.FieldByName(QStringLiteral("refer")).Index();
      for (int i = 0; i < ds.RecordCount() && ds.RowText(g->CurrentDataSetRow(), nRefer) != sKod; ++i)
        QTest::keyClick(&g->View(), Qt::Key_Down);
      QTest::keyClick(&g->View(), Qt::Key_Return);
      if (p->isVisible()) {
        ADD_FAILURE() << "the picker stayed open";
        p->close();
      }
    });
    const TTripyKlaves t = TTripyKlaves::Zmeraj(session.module.SQLConnect, [&] {
      QTest::keyClick(pEdit, Qt::Key_Return, Qt::ControlModifier);
      QApplication::processEvents();
    });
    EXPECT_EQ(form.Triple(), QString::number(Cislo(sKod)) + QLatin1Char('|') + sKod + QStringLiteral("|Partner ") +
                                 QString::number(sKod.right(2).toInt()));
    return t;
  };
  const auto fZapisy = [](const TTripyKlaves& t) {
    return t.aStopa.filter(QRegularExpression(QStringLiteral("\\b(INSERT|UPDATE|DELETE)\\b"))).join(QLatin1Char('\n'));
  };
  const auto fUlozene = [this] {
    return session.owner
        .Value(QStringLiteral("SELECT concat_ws(',', count(*), sum(sirka)) FROM ksz.prehlad_konfig WHERE trieda = 9001"))
        .toString();
  };

  // The session's first pick reads what the window needs and writes nothing: none
  // were stored, and the design's layout and place it opened with open so again.
  // Its 7 trips: the relation's four reads, the pick's own (the folder's class among
  // them), the window's class, menus, layout and place in one, and the list.
  const TTripyKlaves prvy = fVyber(QStringLiteral("P00003"), {});
  EXPECT_EQ(fZapisy(prvy), QString()) << prvy.Stopa();
  EXPECT_EQ(prvy.nTrips, 7) << prvy.Stopa();
  const QString sUlozene = fUlozene();
  EXPECT_EQ(sUlozene, QStringLiteral("0"));

  // Later picks, the window left as it opened: one trip, the list's, nothing written.
  for (const QString& sKod : {QStringLiteral("P00005"), QStringLiteral("P00002")}) {
    SCOPED_TRACE(sKod.toStdString());
    const TTripyKlaves t = fVyber(sKod, {});
    EXPECT_EQ(t.nTrips, 1) << t.Stopa();
    EXPECT_EQ(fZapisy(t), QString()) << t.Stopa();
  }
  EXPECT_EQ(fUlozene(), sUlozene);

  // A window moved, or a column widened, is stored by that pick, and the next opens so.
  const TTripyKlaves zmena = fVyber(QStringLiteral("P00007"), [](TSYS_HladajForm* p) {
    p->move(30, 40);
    p->resize(500, 300);
    QTreeView& view = p->GetFormGrid()->DevGrid->View();
    view.header()->resizeSection(0, view.header()->sectionSize(0) + 77);
  });
  EXPECT_NE(fZapisy(zmena), QString()) << zmena.Stopa();
  EXPECT_NE(fUlozene(), sUlozene);
  EXPECT_EQ(session.owner.Value(QStringLiteral("SELECT concat_ws(',', g_top, g_left, g_width, g_height) "
                                               "FROM ksz.zlozky_konfig WHERE cislo_zlozky = 9001")).toString(),
            QStringLiteral("40,30,500,300"));
  QRect otvorene;
  const TTripyKlaves potom = fVyber(QStringLiteral("P00001"), [&](TSYS_HladajForm* p) { otvorene = QRect(p->pos(), p->size()); });
  EXPECT_EQ(otvorene, QRect(30, 40, 500, 300));
  EXPECT_EQ(potom.nTrips, 1) << potom.Stopa();
  EXPECT_EQ(fZapisy(potom), QString()) << potom.Stopa();

  // Another session widens a column and moves the window: the next document's pick
  // opens with them, and writes nothing back.
  session.AsOwner(QStringLiteral("UPDATE ksz.prehlad_konfig SET sirka = 211 WHERE trieda = 9001 AND atribut = 'refer';"
                                 "UPDATE ksz.zlozky_konfig SET g_top = 50, g_left = 60 WHERE cislo_zlozky = 9001"));
  TSYS_ZoznamySedenia::NovyZaznam();
  int nSirka = 0;
  const TTripyKlaves druhej = fVyber(QStringLiteral("P00004"), [&](TSYS_HladajForm* p) {
    otvorene = QRect(p->pos(), p->size());
    for (const TGridColumnLayout& c : p->GetFormGrid()->DevGrid->Layout().aColumns)
      if (c.sField == QStringLiteral("refer"))
        nSirka = c.nWidth;
  });
  EXPECT_EQ(otvorene, QRect(60, 50, 500, 300));
  EXPECT_EQ(nSirka, 211);
  EXPECT_EQ(fZapisy(druhej), QString()) << druhej.Stopa();
  EXPECT_EQ(session.Messages(), QString());
}

// A folder of 20 000 partners (P00001 .. P20000): the picker's one trip reads a
// window of rows, not the folder, and every key of the window leads where it leads
// in a list read whole, reading the window it leads into.
class LongPickerTest : public PickerTest {
protected:
  int Partnerov() const override { return 20000; }
};

TEST_F(LongPickerTest, KeysSearchAndSortingReachEveryPartnerOfAListReadByWindows) {
  TDokladForm form;
  form.ZoZoznamovSedenia();
  TSYS_ButtonEdit* pEdit = form.Editor("DBpartner_refer");
  const auto fKlaves = [](TSYS_Grid* g, Qt::Key k, int nKrat = 1) {
    for (int i = 0; i < nKrat; ++i)
      QTest::keyClick(&g->View(), k);
  };
  const auto fStlpecRefer = [](TSYS_Grid* g) {
    // A click on the code's title (the first column) sorts by it, a second click the other way.
    emit g->Header().sectionClicked(g->VisibleColumns().value(0, -1));
  };
  struct TPripad {
    const char* sAko;
    std::function<void(TSYS_Grid*)> fKlavesy;
    QString sAktualny;   // the current row's code after the keys
    bool bVyber = true;  // Enter, else Esc
    bool bVsetky = false; // the keys needed every row (a sort)
  };
  const TPripad aPripady[] = {
      {"End", [&](TSYS_Grid* g) { fKlaves(g, Qt::Key_End); }, QStringLiteral("P20000")},
      {"Down across windows", [&](TSYS_Grid* g) { fKlaves(g, Qt::Key_Down, 250); }, QStringLiteral("P00251")},
      {"Up across windows from the end",
       [&](TSYS_Grid* g) {
         fKlaves(g, Qt::Key_End);
         fKlaves(g, Qt::Key_Up, 230);
       },
       QStringLiteral("P19770")},
      {"PgDn then Home",
       [&](TSYS_Grid* g) {
         fKlaves(g, Qt::Key_PageDown, 12);
         fKlaves(g, Qt::Key_Home);
       },
       QStringLiteral("P00001")},
      {"typed search far down", [&](TSYS_Grid* g) { QTest::keyClicks(&g->View(), QStringLiteral("p1234")); },
       QStringLiteral("P12340")},
      {"typed search, then Esc", [&](TSYS_Grid* g) { QTest::keyClicks(&g->View(), QStringLiteral("P0777")); },
       QStringLiteral("P07770"), false},
      {"sorted by the code the other way",
       [&](TSYS_Grid* g) {
         // A plain key first: the picker was opened with Ctrl held.
         fKlaves(g, Qt::Key_Home);
         fStlpecRefer(g);
         fStlpecRefer(g);
         fKlaves(g, Qt::Key_Home);
         fKlaves(g, Qt::Key_Down);
       },
       QStringLiteral("P19999"), true, true},
  };
  // A record began: the session's kept code lists are checked with the next trip.
  TSYS_ZoznamySedenia::NovyZaznam();
  QString sPredtym = form.Triple();
  bool bPrvy = true;
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sAko);
    qint64 nTripyOtvorenia = -1;
    int nOtvorenych = -1, nPocet = -1, nDrzanych = -1;
    QString sAktualny;
    OnModalWindow([&](QWidget* pModal) {
      TSYS_HladajForm* h = Picker(pModal);
      if (!h)
        return pModal->close(), void();
      nTripyOtvorenia = session.module.SQLConnect.Counts().nTrips;
      TSYS_PrehladGridForm* f = h->GetFormGrid();
      const TSYS_DataSet& ds = f->Hlavicka;
      nOtvorenych = ds.RecordCount();
      const TSYS_StrankyZoznamu* pStranky = f->DevGrid->Stranky();
      nPocet = pStranky ? pStranky->Pocet() : -1;
      TSYS_Grid* g = f->DevGrid;
      p.fKlavesy(g);
      nDrzanych = ds.RecordCount();
      sAktualny = ds.RowText(g->CurrentDataSetRow(), ds.FieldByName(QStringLiteral("refer")).Index());
      QTest::keyClick(&g->View(), p.bVyber ? Qt::Key_Return : Qt::Key_Escape);
      if (h->isVisible()) {
        ADD_FAILURE() << "the picker stayed open";
        h->close();
      }
    });
    const TTripyKlaves t = TTripyKlaves::Zmeraj(session.module.SQLConnect, [&] {
      QTest::keyClick(pEdit, Qt::Key_Return, Qt::ControlModifier);
      QApplication::processEvents();
    });
    // The list's window and the window's place travel in one trip.
    // (The session's first pick reads the window's folder, class and layout too.)
    if (!bPrvy)
      EXPECT_EQ(nTripyOtvorenia, 1) << t.Stopa();
    bPrvy = false;
    EXPECT_EQ(nPocet, 20000);
    EXPECT_GT(nOtvorenych, 20);
    EXPECT_LE(nOtvorenych, 3 * TSYS_StrankyZoznamu::nStrana);
    if (p.bVsetky)
      EXPECT_EQ(nDrzanych, 20000);
    else
      EXPECT_LE(nDrzanych, 3 * TSYS_StrankyZoznamu::nStrana);
    EXPECT_EQ(sAktualny, p.sAktualny);
    const QString sOcakavany =
        p.bVyber ? QString::number(Cislo(p.sAktualny)) + QLatin1Char('|') + p.sAktualny + QStringLiteral("|Partner ") +
                       QString::number(p.sAktualny.mid(1).toInt())
                 : sPredtym;
    EXPECT_EQ(form.Triple(), sOcakavany);
    sPredtym = form.Triple();
  }

  // A typed code no partner has opens the list on the nearest code, far down.
  OnModalWindow([&](QWidget* pModal) {
    TSYS_HladajForm* h = Picker(pModal);
    if (!h)
      return pModal->close(), void();
    QTest::keyClick(&h->GetFormGrid()->DevGrid->View(), Qt::Key_Return);
  });
  form.Type(pEdit, QStringLiteral("P15000x"));
  EXPECT_EQ(form.Triple(), QString::number(Cislo(QStringLiteral("P15000"))) + QStringLiteral("|P15000|Partner 15000"));
  EXPECT_EQ(session.Messages(), QString());
}

// A list of a few windows, walked by keys while another session adds a partner.
class WindowedPickerTest : public PickerTest {
protected:
  int Partnerov() const override { return 250; }
};

// The rows the user walks through by Down and then Up are the list as the server
// holds it, each once, although another session adds a partner that sorts before
// the window shown between two window reads, and removes the one the user's next
// key leads onto at a window's edge: the walk reaches the list's last row (a window
// placed by a count taken before the insert stops one row short of it), goes on past
// the removed one, and walks back over the added partner. No more than three
// windows' rows are held.
TEST_F(WindowedPickerTest, APartnerAddedBeforeTheWindowNeitherRepeatsNorHidesARowOfTheWalk) {
  TDokladForm form;
  form.ZoZoznamovSedenia();
  TSYS_ButtonEdit* pEdit = form.Editor("DBpartner_refer");
  const auto fZoznam = [&] {
    QStringList a;
    const TSYS_Result r = session.module.SQLConnect.Exec(
        QStringLiteral("SELECT refer FROM ksz.subjekty WHERE zlozka = 9001 ORDER BY refer, cislo_subjektu"));
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  };
  QStringList aDole, aHore;
  QString sOdobrany;
  int nNajviacDrzanych = 0;
  OnModalWindow([&](QWidget* pModal) {
    TSYS_HladajForm* h = Picker(pModal);
    if (!h)
      return pModal->close(), void();
    TSYS_Grid* g = h->GetFormGrid()->DevGrid;
    const TSYS_DataSet& ds = h->GetFormGrid()->Hlavicka;
    const int nRefer = ds.FieldByName(QStringLiteral("refer")).Index();
    const auto fAktualny = [&] { return ds.RowText(g->CurrentDataSetRow(), nRefer); };
    // Walks by key k, gathering the rows stood on, until the current row stops moving;
    // fPred runs before each key.
    const auto fKraj = [&](Qt::Key k, QStringList& a, int nNajviac, const std::function<void()>& fPred = {}) {
      for (int i = 0; i < nNajviac; ++i) {
        if (fPred)
          fPred();
        QTest::keyClick(&g->View(), k);
        nNajviacDrzanych = std::max(nNajviacDrzanych, ds.RecordCount());
        if (!a.isEmpty() && a.last() == fAktualny())
          return;
        a << fAktualny();
      }
    };
    QTest::keyClick(&g->View(), Qt::Key_Home);
    aDole << fAktualny();
    // Past the first window, so that the next one has been read.
    fKraj(Qt::Key_Down, aDole, 120);
    session.AsOwner(QStringLiteral(
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
        "VALUES (9001, 2026, 'P00001A', 'Pridaný', localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu) "
        "INSERT INTO ksz.smp_partner (cislo_subjektu, obec, kredit) SELECT cislo_subjektu, 'Nitra', 1 FROM s"));
    // The partner the next key leads onto, the last row held, goes too: the window
    // read as the user reaches it no longer has it, and he stands on the next one.
    fKraj(Qt::Key_Down, aDole, 400, [&] {
      if (!sOdobrany.isEmpty() || g->CurrentDataSetRow() != ds.RecordCount() - 2 ||
          ds.RowText(ds.RecordCount() - 1, nRefer) == QLatin1String("P00250"))
        return;
      sOdobrany = ds.RowText(ds.RecordCount() - 1, nRefer);
      session.AsOwner(QStringLiteral("DELETE FROM ksz.smp_partner WHERE cislo_subjektu = %1;"
                                     "DELETE FROM ksz.subjekty WHERE cislo_subjektu = %1")
                          .arg(Cislo(sOdobrany)));
    });
    aHore << fAktualny();
    fKraj(Qt::Key_Up, aHore, 400);
    QTest::keyClick(&g->View(), Qt::Key_Escape);
  });
  QTest::keyClick(pEdit, Qt::Key_Return, Qt::ControlModifier);
  QApplication::processEvents();

  const QStringList aZoznam = fZoznam();
  ASSERT_EQ(aZoznam.size(), 250);
  ASSERT_FALSE(sOdobrany.isEmpty());
  EXPECT_FALSE(aZoznam.contains(sOdobrany));
  QStringList aBezPridaneho = aZoznam;
  aBezPridaneho.removeAll(QStringLiteral("P00001A"));
  // Down from the first row: every partner once, in order, up to the last.
  EXPECT_EQ(aDole, aBezPridaneho);
  // Up from the last: the whole list as it is now, the added partner included.
  QStringList aOdKonca(aZoznam.crbegin(), aZoznam.crend());
  EXPECT_EQ(aHore, aOdKonca);
  EXPECT_GT(nNajviacDrzanych, 0);
  EXPECT_LE(nNajviacDrzanych, 3 * TSYS_StrankyZoznamu::nStrana);
  EXPECT_EQ(session.Messages(), QString());
}

TEST_F(PickerTest, GeometryIsRememberedPerFolder) {
  const auto fGeometry = [this] {
    QRect r;
    OnModalWindow([&](QWidget* pModal) {
      r = QRect(pModal->pos(), pModal->size());
      pModal->move(30, 40);
      pModal->resize(500, 300);
      pModal->close();
    });
    SYS_HladajSubjekt(SampleModule::nZlozka, QString(), {}, false, true);
    return r;
  };
  session.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky_konfig (cislo_zlozky, w_top, w_width) VALUES (9001, 5, 600)"));
  const QSize screen = QApplication::primaryScreen()->size();
  EXPECT_EQ(fGeometry(), QRect(10, int(RoundHalfUp(screen.height() / 4.0)), screen.width() - 10,
                               screen.height() - int(RoundHalfUp(screen.height() / 2.0))));
  EXPECT_EQ(session.owner.Value(QStringLiteral("SELECT concat_ws(',', w_top, w_width, g_top, g_left, g_width, g_height) "
                                               "FROM ksz.zlozky_konfig WHERE cislo_zlozky = 9001")).toString(),
            QStringLiteral("5,600,40,30,500,300"));
  EXPECT_EQ(fGeometry(), QRect(30, 40, 500, 300));

  session.AsOwner(QStringLiteral("DELETE FROM ksz.zlozky_konfig"));
  fGeometry();
  EXPECT_EQ(session.owner.Value(QStringLiteral("SELECT concat_ws(',', w_top, w_scrollboxr_height, g_top, g_left, g_width, g_height) "
                                               "FROM ksz.zlozky_konfig WHERE cislo_zlozky = 9001")).toString(),
            QStringLiteral("-1,-1,40,30,500,300"));
  EXPECT_EQ(session.Messages(), QString());
}

// The wiring gives every date edit of the form its day stepping: the keypad's plus
// key on a browsing record puts it into edit and moves the date a day on.
TEST(SYS_BaseForm, DateEditsStepTheDayByKeypad) {
  for (const bool bWired : {true, false}) {
    SCOPED_TRACE(bWired ? "wired" : "not wired");
    TSYS_BaseForm form;
    TSYS_DataSet ds;
    ds.AddField(QStringLiteral("datum"), TFieldType::Date);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 2, 28));
    ds.Post();
    TSYS_DBDateEdit* pDatum = nullptr;
    TSYS_FormLayout(&form, ds).Row("Dátum:", SYS_Layout::Date(QStringLiteral("datum")).Do(pDatum));
    if (bWired)
      form.FormCreate();
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QApplication::sendEvent(pDatum, &plus);
    EXPECT_EQ(ds.State(), bWired ? TDataSetState::Edit : TDataSetState::Browse);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("datum")).AsDate(), bWired ? QDate(2026, 3, 1) : QDate(2026, 2, 28));
  }
}

} // namespace
