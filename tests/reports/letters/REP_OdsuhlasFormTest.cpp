#include "reports/letters/ListyKlient.h"
#include "reports/letters/REP_OdsuhlasPohForm.h"
#include "reports/letters/REP_OdsuhlasZavForm.h"
#include "reports/letters/REP_UpomienkyForm.h"
#include "reports/letters/REP_UpomienkyPartnerForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TF = TListyKlient::TFaktura;

// "partner|sum" of the offer.
QStringList Ponuka(TREP_OdsuhlasForm& f, const QDate& d) {
  TREP_UpomienkyPartnerForm picker;
  picker.QSel->SQL = QStringList{f.Ponuka()};
  picker.QSel->SetParam(QStringLiteral("date1"), d);
  picker.QSel->Open();
  QStringList a;
  for (picker.QSel->First(); !picker.QSel->Eof(); picker.QSel->Next())
    a << picker.QSel->FieldByName("partner_refer").AsString() + u'|' +
             CurrToStrDot(picker.QSel->FieldByName("dlzsuma").AsCurrency(), 2);
  return a;
}

// "varsym|euro|currency" of each line.
QStringList Riadky(TSYS_DataSet& t) {
  QStringList a;
  for (t.First(); !t.Eof(); t.Next())
    a << t.FieldByName("Varsym").AsString() + u'|' + CurrToStrDot(t.FieldByName("DlzSuma").AsCurrency(), 2) + u'|' +
             CurrToStrDot(t.FieldByName("DlzSumaCM").AsCurrency(), 2);
  return a;
}

// Chooses the first partner of the offer by Enter in the grid.
void VyberPrveho(TREP_OdsuhlasForm& f) {
  OnModalWindow([](QWidget* p) {
    auto* picker = qobject_cast<TREP_UpomienkyPartnerForm*>(p);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Výber obchodného partnera"));
    QTest::keyClick(picker->HladajEdit, Qt::Key_Return);
  });
  f.btnPartnerClick();
}

} // namespace

// At the end of 2025 a payment of that day lowers the balance and one of 1 January
// does not; an invoice issued in January is not listed although it is unpaid; a
// received invoice paid twice is a receivable, an issued corrective one with a
// credit a payable; two documents of the same amount both count.
TEST(REP_OdsuhlasForm, BalancesAtTheInventoryDateOnEachSide) {
  TListyKlient t;
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  const int nBeta = t.Partner("P0002", "Beta a.s.");
  const QDate dVyh(2025, 12, 1);
  const int nA = t.Faktura(nAlfa, TF{"2025000001", QDate(2025, 12, 20), "70", {}, dVyh});
  t.Uhrada(nA, QDate(2025, 12, 31), "20");
  t.Uhrada(nA, QDate(2026, 1, 1), "10");
  t.Faktura(nAlfa, TF{"2025000002", QDate(2025, 12, 20), "50", {}, dVyh});
  t.Faktura(nAlfa, TF{"2025000003", QDate(2025, 12, 20), "50", {}, dVyh});
  t.Faktura(nAlfa, TF{"2026000001", QDate(2026, 1, 20), "900", {}, QDate(2026, 1, 5)});
  t.Faktura(nAlfa, TF{"DF-1", QDate(2025, 12, 20), "-30", {}, dVyh}, false);
  t.Faktura(nBeta, TF{"DF-2", QDate(2025, 12, 20), "400", {}, dVyh}, false);
  t.Faktura(nBeta, TF{"2025000009", QDate(2025, 12, 20), "-25", {}, dVyh, "F", "A"});
  const QDate dInv(2025, 12, 31);

  TREP_OdsuhlasPohForm poh;
  poh.FormCreate();
  ASSERT_TRUE(poh.FInit(11, 11));
  EXPECT_EQ(poh.windowTitle(), QStringLiteral("Odsúhlasenie pohľadávok"));
  EXPECT_EQ(poh.tblParam.FieldByName("VEC").AsString(), QStringLiteral("Vec: Odsúhlasenie pohľadávok"));
  EXPECT_TRUE(poh.tblParam.FieldByName("TEXT_PRED_MEMO").AsString().endsWith(
      QStringLiteral("Vás \ržiadame o odsúhlasenie našich nižšie uvedených pohľadávok ku dňu")));
  // The receivable offer counts the issued non-corrective invoices by euro (70 and
  // the 10 paid later, 50 and 50); Beta's issued corrective one and its received
  // invoice are not receivables.
  EXPECT_EQ(Ponuka(poh, dInv), (QStringList{"P0001|180.00"}));

  poh.tblParam.Edit();
  poh.tblParam.FieldByName("DATUM_INVENT").SetAsDate(dInv);
  VyberPrveho(poh);
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_EQ(Riadky(poh.tblRiadky),
            (QStringList{"2025000001|80.00|80.00", "2025000002|50.00|50.00", "2025000003|50.00|50.00",
                         "DF-1|30.00|30.00"}));
  EXPECT_FALSE(poh.btnPartner->isEnabled());

  TREP_OdsuhlasZavForm zav;
  zav.FormCreate();
  ASSERT_TRUE(zav.FInit(11, 11));
  EXPECT_EQ(zav.tblParam.FieldByName("VEC").AsString(), QStringLiteral("Vec: Odsúhlasenie záväzkov"));
  EXPECT_EQ(Ponuka(zav, dInv), (QStringList{"P0002|425.00"}));
  zav.tblParam.Edit();
  zav.tblParam.FieldByName("DATUM_INVENT").SetAsDate(dInv);
  VyberPrveho(zav);
  EXPECT_EQ(Riadky(zav.tblRiadky), (QStringList{"2025000009|25.00|25.00", "DF-2|400.00|400.00"}));

  // Printed through its template: the introduction with the date, the lines.
  t.Tlac();
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-odsuhlasenie.pdf"));
  QFile::remove(sPdf);
  t.s.prompter.aSaveFiles << sPdf;
  poh.bCreatePDF = true;
  EXPECT_TRUE(poh.FRun());
  EXPECT_EQ(t.s.Messages(), QString());
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(QStringLiteral("Vec: Odsúhlasenie pohľadávok"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("ku dňu 31.12.2025"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Spolu v EUR: 210,00"))) << sText.toStdString();
}

// A partner offered for its euro balance whose balance in the invoice's currency
// is 0 gets no lines.
TEST(REP_OdsuhlasForm, AEuroBalanceWithoutACurrencyBalanceGivesNoLines) {
  TListyKlient t;
  const int nAlfa = t.Partner("P0001", "Alfa s.r.o.");
  t.Faktura(nAlfa, TF{"2026000001", QDate(2026, 6, 20), "0", {}, QDate(2026, 6, 1), "F", "N", "3.5"});
  TREP_OdsuhlasPohForm poh;
  poh.FormCreate();
  ASSERT_TRUE(poh.FInit(11, 11));
  EXPECT_EQ(Ponuka(poh, QDate(2026, 6, 15)), (QStringList{"P0001|3.50"}));
  VyberPrveho(poh);
  EXPECT_TRUE(poh.tblRiadky.IsEmpty());
  EXPECT_FALSE(poh.btnPartner->isEnabled());
}

// The lookups of the letters' headers, typed by their code and left: the closing
// text and the introduction are copied into their memos, the own account brings
// its bank and IBAN.
TEST(REP_OdsuhlasForm, HeaderLookupsFillTheirFields) {
  TListyKlient t;
  const int nZa = t.Zaznam(13, QStringLiteral("Z01"), QStringLiteral("Záver"), 0);
  const int nPred = t.Zaznam(12, QStringLiteral("U01"), QStringLiteral("Úvod"), 0);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.text_faktur (cislo_subjektu, riadky) VALUES (:z, 'S pozdravom'), "
                                "(:p, 'Prosíme o potvrdenie')"),
                 {{QStringLiteral("z"), nZa}, {QStringLiteral("p"), nPred}});
  const int nUcet2 = t.Zaznam(14, QStringLiteral("BU2"), QStringLiteral("Devízový účet"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, kod_banky, iban) "
                                "VALUES (:u, :m, :b, 'SK0211000000002699999999')"),
                 {{QStringLiteral("u"), nUcet2}, {QStringLiteral("m"), t.nEUR}, {QStringLiteral("b"), t.nBanka}});
  struct TCase {
    bool bUpomienka;
    const char* sEditor;
    const char* sKod;
    const char* sPole;
    QString sHodnota;
  } aCases[] = {
      {false, "DBTEXT_ZA_REFER", "Z01", "TEXT_ZA_MEMO", QStringLiteral("S pozdravom")},
      {false, "DBTEXT_PRED_REFER", "U01", "TEXT_PRED_MEMO", QStringLiteral("Prosíme o potvrdenie")},
      {true, "DBTEXT_ZA_REFER", "Z01", "TEXT_ZA_MEMO", QStringLiteral("S pozdravom")},
      {true, "DBUCET_BANKY_REFER", "BU2", "CISLO_UCTU", QStringLiteral("SK0211000000002699999999")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sEditor);
    std::unique_ptr<TREP_ParamForm> pForm;
    if (c.bUpomienka)
      pForm = std::make_unique<TREP_UpomienkyForm>();
    else
      pForm = std::make_unique<TREP_OdsuhlasPohForm>();
    pForm->FormCreate();
    ASSERT_TRUE(pForm->FInit(11, 11));
    ASSERT_TRUE(TKlavesnica::Zobraz(*pForm));
    QWidget* p = pForm->findChild<QWidget*>(QLatin1String(c.sEditor));
    ASSERT_NE(p, nullptr);
    TKlavesnica::Napis(p, QLatin1String(c.sKod), TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(pForm->tblParam.FieldByName(c.sPole).AsString(), c.sHodnota);
    if (c.bUpomienka && QByteArray(c.sKod) == "BU2") {
      EXPECT_EQ(pForm->tblParam.FieldByName("KOD_BANKY_REFER").AsString(), QStringLiteral("1100"));
    }
  }
  EXPECT_EQ(t.s.Messages(), QString());
}
