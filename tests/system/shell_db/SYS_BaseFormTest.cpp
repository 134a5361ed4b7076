#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_DataSet.h"
#include "system/ui/ModalWindow.h"
#include "system/ui/SYS_BaseForm.h"
#include "system/ui/SYS_DBEditors.h"
#include "system/ui/SYS_FormLayout.h"
#include "system/ui/SYS_ShowSQLForm.h"
#include "system/ui/SYS_VyberRokaForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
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
    return sField == QStringLiteral("partner") ? FindCisloVztahu(9002, QStringLiteral("KSZ.smp_doklad.partner")) : -1;
  }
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
    SYS_PickSubjekt() = [this](int nZlozka, const QString& sFilter, const TSYS_Params& params, bool, bool) {
      aPicks.append(QString::number(nZlozka) + QLatin1Char(' ') + sFilter + QLatin1Char(' ') +
                    params.Value(QStringLiteral("ciselnik_text")).toString());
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

} // namespace
