#include "accounting/documents/VymenaClient.h"
#include "invoices/exchange/FNC_ExpImpFakturaForm.h"
#include "support/FunctionLog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Vzor(const char* sSubor) {
  return SourceDir() + QStringLiteral("/tests/accounting/documents/vymena/") + QLatin1String(sSubor);
}

} // namespace

// A clerk imports issued invoices with function 139 of their overview: picks the
// import with the arrow key, types the file's name in double quotes and leaves it by
// Tab or Enter; the invoice comes in drawing the advance whose tax document came in
// before, the default account on its ordinary line only.
TEST(UCT_VymenaFunkcia, AClerkImportsIssuedInvoicesFromTheOverview) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TVymenaKlient b(S("P0100"));
    const int nZaloha = b.Zaloha();
    const int nUcet = b.s.Ucet(S("604001"), 2020);
    TUCT_VymenaDokladov::Import(TVymenaKlient::TDruh::ZalohoveFaktury, Vzor("zalfak.xml"),
                                TVymenaKlient::nZlozkaZalFaktur);
    TUCT_VymenaDokladov::Import(TVymenaKlient::TDruh::DanoveDoklady, Vzor("dandokl.xml"), TVymenaKlient::nZlozkaDanovych);
    const bool bPU = SYS_Global->IsPU();
    SYS_Global->SetPU(true);
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    ASSERT_TRUE(CreateFunkcia(31, TFNC_ExpImpFakturaForm::nFunkciaFaktury, prehlad, TVymenaKlient::nZlozkaFaktur));
    auto* pDialog = dynamic_cast<TFNC_ExpImpFakturaForm*>(prehlad->frmParam.get());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(pDialog->FInit({}));
    ASSERT_TRUE(TKlavesnica::Zobraz(*pDialog));
    pDialog->rbtExp->setFocus();
    QTest::keyClick(pDialog->rbtExp, Qt::Key_Down);
    ASSERT_TRUE(pDialog->rbtImp->isChecked());
    TKlavesnica::Napis(pDialog->edtSubor, S("\"") + Vzor("odbfak.xml") + S("\""), odchod);
    pDialog->tblParams.FieldByName(S("UCET")).SetAsInteger(nUcet);
    prehlad->FOstatne();
    EXPECT_TRUE(pDialog->bShowNoError) << b.s.Messages().toStdString();
    pDialog->hide();
    EXPECT_TRUE(FreeFunkcia(prehlad));
    SYS_Global->SetPU(bPU);
    sVysledok = b.Text(S("SELECT h.suma::numeric(19,2) || '|' || string_agg(p.riadok || ':' || coalesce((p.ucet = %1)::text, "
                         "'-') || ':' || coalesce((p.zaloha = %2)::text, '-'), ',' ORDER BY p.riadok) FROM "
                         "ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka p USING (cislo_subjektu) WHERE "
                         "h.externe_id = 'FV1' GROUP BY h.suma")
                           .arg(nUcet)
                           .arg(nZaloha));
  });
  EXPECT_EQ(sVysledok, S("1460.00|1:true:-,2:-:true"));
}

// A clerk runs function 137 on a file of advance invoices that came in before: every
// one is refused, and the function log ends with the import's failure, not with a
// success; the same file into a database without them ends as imported.
TEST(UCT_VymenaFunkcia, AFileOfRefusedDocumentsEndsAsNotImported) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TVymenaKlient b(S("P0100"));
    QStringList aKonce;
    for (int nBeh = 0; nBeh < 2; ++nBeh) {
      std::unique_ptr<TSYS_PrehladGridForm> prehlad;
      ASSERT_TRUE(CreateFunkcia(34, TFNC_ExpImpFakturaForm::nFunkciaZalohoveFaktury, prehlad,
                                TVymenaKlient::nZlozkaZalFaktur));
      auto* pDialog = dynamic_cast<TFNC_ExpImpFakturaForm*>(prehlad->frmParam.get());
      ASSERT_NE(pDialog, nullptr);
      ASSERT_TRUE(pDialog->FInit({}));
      ASSERT_TRUE(TKlavesnica::Zobraz(*pDialog));
      pDialog->rbtExp->setFocus();
      QTest::keyClick(pDialog->rbtExp, Qt::Key_Down);
      ASSERT_TRUE(pDialog->rbtImp->isChecked());
      TKlavesnica::Napis(pDialog->edtSubor, Vzor("zalfak.xml"), odchod);
      const QStringList aLog = BehFunkcie(*prehlad).split(u'\n');
      aKonce << aLog.last();
      pDialog->hide();
      EXPECT_TRUE(FreeFunkcia(prehlad));
    }
    sVysledok = aKonce.join(u'\n') + u'\n' + b.Text(S("SELECT count(*) FROM ksz.pohladavky_hlavicka"));
  });
  EXPECT_EQ(sVysledok, S("I|Import zálohových faktúr zo súboru \"") + Vzor("zalfak.xml") +
                           S("\" bol úspešne vykonaný !\nE|Import zálohových faktúr nebol úspešný !\n1"));
}
