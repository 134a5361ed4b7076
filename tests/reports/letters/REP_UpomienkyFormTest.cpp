#include "reports/letters/ListyKlient.h"
#include "reports/letters/REP_UpomienkyCisForm.h"
#include "reports/letters/REP_UpomienkyForm.h"
#include "reports/letters/REP_UpomienkyPartnerForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TF = TListyKlient::TFaktura;

// "varsym|text|due|owed in euro|last reminder|owed in its currency|currency" of each line.
QStringList Riadky(TSYS_DataSet& t) {
  QStringList a;
  for (t.First(); !t.Eof(); t.Next()) {
    const auto p = [&t](const char* s) -> TSYS_Field& { return t.FieldByName(s); };
    a << QStringList{p("Varsym").AsString(), p("Text").AsString(),
                     p("D_splat").AsDate().toString(QStringLiteral("dd.MM")), CurrToStrDot(p("DlzSuma").AsCurrency(), 2),
                     p("D_upom").AsDate().toString(QStringLiteral("dd.MM")), CurrToStrDot(p("DlzSumaCM").AsCurrency(), 2),
                     p("Mena").AsString()}
             .join(u'|');
  }
  return a;
}

// A reminder dialog as the launcher opens it.
struct TUpomienka {
  TUpomienka() {
    f.FormCreate();
    EXPECT_TRUE(f.FInit(11, 11));
  }
  // Chooses the partner whose name starts with sHladaj in the offer, typed into the
  // search and confirmed by Enter.
  void Vyber(const QString& sHladaj) {
    OnModalWindow([sHladaj](QWidget* p) {
      auto* picker = qobject_cast<TREP_UpomienkyPartnerForm*>(p);
      ASSERT_NE(picker, nullptr);
      TKlavesnica::Prepis(picker->HladajEdit, sHladaj);
      QTest::keyClick(picker->HladajEdit, Qt::Key_Return);
    });
    f.btnPartnerClick();
  }
  TREP_UpomienkyForm f;
};

} // namespace

// At 15 June an invoice due on the 14th is overdue, one due on the 15th is not;
// one reminded on the 15th is not offered again that day, one reminded on the 14th
// is; a payment of the 15th is added back, one of the 14th is not; an overpaid
// invoice is listed with its negative amounts; advance invoices, other receivables
// and paid invoices are not. The offer sums what each partner owes, the lines keep currency and
// variable symbol order.
TEST(REP_UpomienkyForm, OffersOverdueInvoicesAtTheIssueDate) {
  TListyKlient t;
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.", {"Odbyt", "Hlavná 1", "94901", "Nitra"}, "0.1");
  const int nBeta = t.Partner("P0002", "Beta a.s.");
  t.Partner("P0003", "Gama s.r.o.");
  t.Faktura(nAlfa, TF{"2026000003", QDate(2026, 6, 14), "100"});
  t.Faktura(nAlfa, TF{"2026000004", QDate(2026, 6, 15), "200"});
  t.Faktura(nAlfa, TF{"2026000005", QDate(2026, 6, 1), "300", QDate(2026, 6, 15)});
  t.Faktura(nAlfa, TF{"2026000001", QDate(2026, 6, 1), "40", QDate(2026, 6, 14)});
  const int nZaplatena = t.Faktura(nAlfa, TF{"2026000002", QDate(2026, 5, 31), "0"});
  t.Uhrada(nZaplatena, QDate(2026, 6, 15), "25");
  const int nSkor = t.Faktura(nAlfa, TF{"2026000006", QDate(2026, 5, 31), "0"});
  t.Uhrada(nSkor, QDate(2026, 6, 14), "60");
  t.Faktura(nAlfa, TF{"2026000007", QDate(2026, 5, 1), "-15"});
  t.Faktura(nAlfa, TF{"2026000008", QDate(2026, 5, 1), "70", {}, QDate(2026, 5, 1), "Z"});
  t.Faktura(nAlfa, TF{"2026000009", QDate(2026, 5, 1), "80", {}, QDate(2026, 5, 1), "I"});
  t.Faktura(nBeta, TF{"2026000010", QDate(2026, 6, 10), "500.5"});

  TUpomienka u;
  EXPECT_EQ(u.f.tblParam.FieldByName("DATUM_VYSTAVENIA").AsDate(), QDate(2026, 6, 15));
  EXPECT_EQ(u.f.tblParam.FieldByName("UHRADIT_DO").AsDate(), QDate(2026, 6, 25));
  EXPECT_EQ(u.f.tblParam.FieldByName("CISLO_UCTU").AsString(), QStringLiteral("SK3111000000002612345678"));
  EXPECT_EQ(u.f.tblParam.FieldByName("KOD_BANKY_REFER").AsString(), QStringLiteral("1100"));
  EXPECT_EQ(u.f.tblParam.FieldByName("VYBAVUJE").AsString(), QStringLiteral("Vzorová firma s.r.o."));
  EXPECT_EQ(u.f.tblParam.FieldByName("EMAIL").AsString(), QStringLiteral("uctaren@vzorova.sk"));
  EXPECT_FALSE(u.f.btnRiadky->isEnabled());

  TREP_UpomienkyPartnerForm picker;
  picker.QSel->SQL = QStringList{u.f.Ponuka()};
  picker.QSel->SetParam(QStringLiteral("datum"), QDate(2026, 6, 15));
  picker.QSel->Open();
  QStringList aPonuka;
  for (picker.QSel->First(); !picker.QSel->Eof(); picker.QSel->Next())
    aPonuka << picker.QSel->FieldByName("partner_refer").AsString() + u'|' +
                   CurrToStrDot(picker.QSel->FieldByName("dlzsuma").AsCurrency(), 2);
  EXPECT_EQ(aPonuka, (QStringList{"P0001|150.00", "P0002|500.50"}));

  u.Vyber(QStringLiteral("alf"));
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_EQ(Riadky(u.f.tblRiadky),
            (QStringList{"2026000001|Faktúra 2026000001|01.06|40.00|14.06|40.00|EUR",
                         "2026000002|Faktúra 2026000002|31.05|25.00||25.00|EUR",
                         "2026000003|Faktúra 2026000003|14.06|100.00||100.00|EUR",
                         "2026000007|Faktúra 2026000007|01.05|-15.00||-15.00|EUR"}));
  EXPECT_EQ(u.f.tblParam.FieldByName("PARTNER_REFER").AsString(), QStringLiteral("P0001"));
  EXPECT_EQ(u.f.tblParam.FieldByName("P_NAZOV2").AsString(), QStringLiteral("Odbyt"));
  EXPECT_EQ(u.f.tblParam.FieldByName("P_PSC").AsString(), QStringLiteral("94901"));
  EXPECT_EQ(CurrToStrDot(u.f.tblParam.FieldByName("DOHODNUTY_UROK").AsCurrency(), 2), QStringLiteral("0.10"));
  EXPECT_FALSE(u.f.btnPartner->isEnabled());
  EXPECT_TRUE(u.f.btnRiadky->isEnabled());

  // A new letter: the defaults again, no lines, the partner to be chosen, the
  // account left empty.
  u.f.btnZrusClick();
  EXPECT_TRUE(u.f.tblRiadky.IsEmpty());
  EXPECT_TRUE(u.f.btnPartner->isEnabled());
  EXPECT_FALSE(u.f.btnRiadky->isEnabled());
  EXPECT_TRUE(u.f.tblParam.FieldByName("PARTNER").IsNull());
  EXPECT_TRUE(u.f.tblParam.FieldByName("UCET_BANKY").IsNull());
  EXPECT_EQ(u.f.tblParam.FieldByName("DATUM_VYSTAVENIA").AsDate(), QDate(2026, 6, 15));
}

// Nothing to remind: the offer is empty, no window opens and the dialog stays as
// it was.
TEST(REP_UpomienkyForm, AnEmptyOfferSaysSo) {
  TListyKlient t;
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  t.Faktura(nAlfa, TF{"2026000004", QDate(2026, 6, 15), "200"});
  TUpomienka u;
  u.f.btnPartnerClick();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Ponuka je prázdna !"));
  EXPECT_TRUE(u.f.btnPartner->isEnabled());
  EXPECT_FALSE(u.f.btnRiadky->isEnabled());
}

// The row editor corrects the text and the amounts of a line and deletes lines; a
// cleared text or amount keeps the line in edit with its warning; a new line is
// refused, also the one an empty editor would start.
TEST(REP_UpomienkyForm, RowEditorCorrectsAndDeletesButAddsNothing) {
  TListyKlient t;
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  t.Faktura(nAlfa, TF{"2026000001", QDate(2026, 6, 1), "40"});
  t.Faktura(nAlfa, TF{"2026000002", QDate(2026, 6, 2), "50"});
  TUpomienka u;
  u.Vyber(QStringLiteral("Alfa"));
  ASSERT_EQ(u.f.tblRiadky.RecordCount(), 2);

  using TNav = TSYS_RiadkyForm::TNavAction;
  {
    TREP_UpomienkyCisForm e(u.f.tblRiadky, &u.f);
    ASSERT_TRUE(TKlavesnica::Zobraz(e));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Úprava riadkov upomienky"));
    EXPECT_EQ(e.HladajEdit->DataField(), QStringLiteral("Varsym"));
    struct TCase {
      const char* sPole;
      QString sText;
      QString sSprava; // empty: stored
    } aCases[] = {
        {"Text", QString(), QStringLiteral("Uveď text!")},
        {"DlzSuma", QString(), QStringLiteral("Uveď sumu!")},
        {"Text", QStringLiteral("Upomínaná faktúra"), QString()},
    };
    for (const TCase& c : aCases) {
      SCOPED_TRACE(c.sPole);
      t.s.prompter.aMessages.clear();
      TKlavesnica::Napis(e.Editor(QLatin1String(c.sPole)), c.sText, TKlavesnica::TOdchod::Tab);
      EXPECT_EQ(e.Navigate(TNav::Post), c.sSprava.isEmpty());
      EXPECT_EQ(t.s.Messages(), c.sSprava);
      EXPECT_EQ(u.f.tblRiadky.State(), c.sSprava.isEmpty() ? TDataSetState::Browse : TDataSetState::Edit);
      if (!c.sSprava.isEmpty()) {
        EXPECT_EQ(QApplication::focusWidget(), e.Editor(QLatin1String(c.sPole)));
        t.s.prompter.Expect(QStringLiteral("Zrušiť vykonané zmeny?"), TAnswer::Yes);
        ASSERT_TRUE(e.Navigate(TNav::Cancel));
      }
    }
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(e.Navigate(TNav::Insert));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Nahrávanie nového záznamu nie je povolené !"));
    EXPECT_EQ(u.f.tblRiadky.RecordCount(), 2);
    u.f.tblRiadky.Last();
    t.s.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::Yes);
    EXPECT_TRUE(e.Navigate(TNav::Delete));
    e.close();
  }
  EXPECT_EQ(Riadky(u.f.tblRiadky), QStringList{"2026000001|Upomínaná faktúra|01.06|40.00||40.00|EUR"});

  // "Úprava riadkov" over an empty line table: the editor tries to start a line
  // and is refused.
  u.f.tblRiadky.First();
  u.f.tblRiadky.Delete();
  t.s.prompter.aMessages.clear();
  OnModalWindow([&t](QWidget* p) {
    auto* e = qobject_cast<TREP_UpomienkyCisForm*>(p);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Nahrávanie nového záznamu nie je povolené !"));
    e->close();
  });
  u.f.btnRiadkyClick();
  EXPECT_TRUE(u.f.tblRiadky.IsEmpty());
  EXPECT_EQ(u.f.tblRiadky.State(), TDataSetState::Browse);
}

// Esc in the picker chooses nothing: the partner is still to be chosen.
TEST(REP_UpomienkyForm, EscapeInThePickerChoosesNothing) {
  TListyKlient t;
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  t.Faktura(nAlfa, TF{"2026000001", QDate(2026, 6, 1), "40"});
  TUpomienka u;
  OnModalWindow([](QWidget* p) {
    auto* picker = qobject_cast<TREP_UpomienkyPartnerForm*>(p);
    ASSERT_NE(picker, nullptr);
    QTest::keyClick(picker->Grid, Qt::Key_Escape);
  });
  u.f.btnPartnerClick();
  EXPECT_TRUE(u.f.tblRiadky.IsEmpty());
  EXPECT_TRUE(u.f.tblParam.FieldByName("PARTNER").IsNull());
  EXPECT_TRUE(u.f.btnPartner->isEnabled());
  EXPECT_FALSE(u.f.btnRiadky->isEnabled());
}

// A print with the box ticked records the working date on every printed invoice
// (not the issue date), a deleted line's invoice keeps its date; the letter prints
// the lines as edited. Unticked, nothing is recorded. A failure on the third
// invoice leaves all of them as they were, with the message.
TEST(REP_UpomienkyForm, PrintRecordsTheReminderDateOnThePrintedInvoicesAllOrNone) {
  TListyKlient t;
  t.Tlac();
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  QList<int> aFaktury;
  for (int i = 1; i <= 4; ++i)
    aFaktury << t.Faktura(nAlfa, TF{QString::number(2026000000 + i).toLatin1().constData(), QDate(2026, 6, i), "40"});
  struct TCase {
    const char* sNazov;
    bool bZaznamenat;
    bool bChyba;
    QStringList aDatumy;
  } aCases[] = {
      {"recorded", true, false, {"15.06.2026", "15.06.2026", "15.06.2026", ""}},
      {"not ticked", false, false, {"", "", "", ""}},
      {"third fails", true, true, {"", "", "", ""}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    t.s.AsOwner(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_upomienky = NULL"));
    if (c.bChyba)
      t.s.AsOwner(QStringLiteral(
                      "CREATE OR REPLACE FUNCTION ksz.test_upomienka() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NEW.cislo_subjektu = %1 THEN RAISE EXCEPTION 'Faktúra je zamknutá'; END IF; RETURN NEW; END $$;"
                      "CREATE TRIGGER test_upomienka BEFORE UPDATE ON ksz.pohladavky_hlavicka FOR EACH ROW "
                      "EXECUTE FUNCTION ksz.test_upomienka()")
                      .arg(aFaktury[2]));
    TUpomienka u;
    u.f.tblParam.Edit();
    u.f.tblParam.FieldByName("DATUM_VYSTAVENIA").SetAsDate(QDate(2026, 6, 20));
    u.Vyber(QStringLiteral("Alfa"));
    ASSERT_EQ(u.f.tblRiadky.RecordCount(), 4);
    u.f.tblRiadky.First();
    {
      TREP_UpomienkyCisForm e(u.f.tblRiadky, &u.f);
      ASSERT_TRUE(TKlavesnica::Zobraz(e));
      TKlavesnica::Napis(e.Editor(QStringLiteral("Text")), QStringLiteral("Opravený text riadku"),
                         TKlavesnica::TOdchod::Enter);
      ASSERT_TRUE(e.Navigate(TSYS_RiadkyForm::TNavAction::Post));
      ASSERT_TRUE(e.Navigate(TSYS_RiadkyForm::TNavAction::Last));
      t.s.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::Yes);
      ASSERT_TRUE(e.Navigate(TSYS_RiadkyForm::TNavAction::Delete));
      e.close();
    }
    u.f.chkZaznamenat->setChecked(c.bZaznamenat);
    const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-upomienka.pdf"));
    QFile::remove(sPdf);
    t.s.prompter.aSaveFiles << sPdf;
    t.s.prompter.aMessages.clear();
    u.f.bCreatePDF = true;
    EXPECT_EQ(u.f.FRun(), true);
    if (c.bChyba)
      EXPECT_TRUE(t.s.Messages().startsWith(
          QStringLiteral("Chyba pri aktualizácií pohľadávok, chybové hlásenie: ")))
          << t.s.Messages().toStdString();
    else
      EXPECT_EQ(t.s.Messages(), QString());
    QStringList aDatumy;
    for (int n : aFaktury)
      aDatumy << t.Upomienka(n);
    EXPECT_EQ(aDatumy, c.aDatumy);
    const QString sText = PdfText(sPdf);
    EXPECT_TRUE(sText.contains(QStringLiteral("Opravený text riadku"))) << sText.toStdString();
    EXPECT_TRUE(sText.contains(QStringLiteral("2026000003")));
    EXPECT_FALSE(sText.contains(QStringLiteral("2026000004")));
    EXPECT_TRUE(sText.contains(QStringLiteral("Spolu v EUR: 120,00"))) << sText.toStdString();
    if (c.bChyba)
      t.s.AsOwner(QStringLiteral("DROP TRIGGER test_upomienka ON ksz.pohladavky_hlavicka"));
  }
}

// Every line deleted: the letter prints without lines and no invoice is recorded.
TEST(REP_UpomienkyForm, ALetterWithoutLinesPrintsAndRecordsNothing) {
  TListyKlient t;
  t.Tlac();
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  const int nFaktura = t.Faktura(nAlfa, TF{"2026000001", QDate(2026, 6, 1), "40"});
  TUpomienka u;
  u.Vyber(QStringLiteral("Alfa"));
  ASSERT_EQ(u.f.tblRiadky.RecordCount(), 1);
  u.f.tblRiadky.Delete();
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-upomienka-bez-riadkov.pdf"));
  QFile::remove(sPdf);
  t.s.prompter.aSaveFiles << sPdf;
  u.f.bCreatePDF = true;
  EXPECT_TRUE(u.f.FRun());
  EXPECT_EQ(t.s.Messages(), QString());
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(QStringLiteral("Vec: Upomienka"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Spolu v EUR: 0,00"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("2026000001")));
  EXPECT_EQ(t.Upomienka(nFaktura), QString());
}
