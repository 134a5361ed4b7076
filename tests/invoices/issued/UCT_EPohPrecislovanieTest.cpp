#include "accounting/documents/FNC_PrecislovanieForm.h"
#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EPohPrehlad.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/bysquare/TPayBySquare.h"
#include "system/core/bysquare/TPayment.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "support/TestLogin.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Issued invoices of a client after its first year, so that a January VAT record
// lies in a closed VAT period (June is open).
struct TPrecislovanie : TEpohClient {
  TPrecislovanie() : TEpohClient(false) {
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING"));
  }
  // An invoice issued on January nDen without VAT (bDPH: with the 20 % code); its number.
  int Faktura(int nDen, bool bDPH = false) {
    TUCT_EpohZaznam z;
    z.Vytvor();
    const QDate d(2026, 1, nDen);
    if (!TEpohClient::Faktura(z, {{"100", bDPH}}, [&](TUCT_EpohZaznam& h) {
          for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
            h.Pole(s).SetAsDate(d);
        }))
      return 0;
    return z.nCislo_subjektu;
  }
  // The function's run through the overview with the dialog's values; its success.
  bool Spusti(const QDate& dOd, bool bAjRozuctovane) {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EPohPrehlad"));
    p->nTriedaG = 31;
    p->nZlozkaG = nZlozka;
    p->nFunkcia = TUCT_EPohPrehlad::nFunkciaPrecislovanie;
    auto pDialog = std::make_unique<TFNC_PrecislovanieForm>();
    pDialog->FormCreate();
    pDialog->FInit({});
    pDialog->tblParams.FieldByName(QStringLiteral("DATUM_OD")).SetAsDate(dOd);
    pDialog->tblParams.FieldByName(QStringLiteral("AJ_ROZUCTOVANE")).SetAsString(bAjRozuctovane ? "A" : "N");
    p->frmParam = std::move(pDialog);
    SYS_Error->ResetRun();
    return p->FOstatne();
  }
  // The number part of invoice nDoklad's code.
  int Cislo(int nDoklad) {
    return Text(QStringLiteral("SELECT right(trim(refer), 4) FROM ksz.subjekty WHERE cislo_subjektu = :d"), nDoklad)
        .toInt();
  }
  QString Kody(const QList<int>& aDoklady) {
    QStringList a;
    for (int n : aDoklady)
      a << QString::number(Cislo(n));
    return a.join(QLatin1Char(','));
  }
};

} // namespace

// Six January invoices, the fifth posted, renumbered from 1 January without the
// posted ones: the fifth keeps its number and the others, in date order, continue
// after it; the renumbered invoice's payment payload carries its new number, its
// pairing symbol and reported number stay, the register shows who changed it. An
// invoice whose VAT record lies in a closed period keeps its number too.
TEST(UCT_EPohPrecislovanie, KeptNumbersAndTheRestInDateOrder) {
  TPrecislovanie t;
  QList<int> a;
  for (int nDen : {3, 1, 6, 2, 9, 4})
    a << t.Faktura(nDen);
  for (int n : a)
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Kody(a), QStringLiteral("1,2,3,4,5,6"));
  // By date: 1.1. (2), 2.1. (4), 3.1. (1), 4.1. (6), 6.1. (3), 9.1. (5, posted).
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), a[4]}});
  const QString sPred = t.Text(QStringLiteral("SELECT concat_ws('|', trim(parznak), por_cislo_faktury) "
                                              "FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                               a[0]);
  t.s.prompter.aMessages.clear();
  ASSERT_TRUE(t.Spusti(QDate(2026, 1, 1), false)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Kody(a), QStringLiteral("8,6,10,7,5,9"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', trim(parznak), por_cislo_faktury) "
                                  "FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                   a[0]),
            sPred);
  const QString sRefer = t.Text(QStringLiteral("SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :d"), a[0]);
  TPayBySquare qr;
  qr.SetData(t.Text(QStringLiteral("SELECT qr_kod FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), a[0]).toUtf8());
  EXPECT_EQ(qr.InvoiceID(), sRefer);
  EXPECT_EQ(qr.GetPayment(0).VariableSymbol(), sPred.section(QLatin1Char('|'), 0, 0));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (zmenil = :u)::text FROM ksz.subjekty WHERE cislo_subjektu = :d")
                       .replace(QStringLiteral(":u"), QString::number(SYS_ConnectionForm->FGetUzivatel())),
                   a[0]),
            QStringLiteral("true"));

  // With a VAT record in January's closed period.
  const int nDPH = t.Faktura(5, true);
  ASSERT_GT(nDPH, 0) << t.s.Messages().toStdString();
  const int nCisloDPH = t.Cislo(nDPH);
  // Written while January was still open: no record of the correction period.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.suma_dph SET opravne = 'N' WHERE prv_doklad = :d"),
                 {{QStringLiteral("d"), nDPH}});
  ASSERT_TRUE(t.Spusti(QDate(2026, 1, 1), false)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Cislo(nDPH), nCisloDPH);
  EXPECT_EQ(t.Kody(a), QStringLiteral("14,12,16,13,5,15"));
}

// Refusals leave every number as it was: a date of another year (the dialog), a
// closed year, and the posted documents asked for by a user who is no administrator.
TEST(UCT_EPohPrecislovanie, RefusalsChangeNothing) {
  TPrecislovanie t;
  const int n1 = t.Faktura(2), n2 = t.Faktura(1);
  ASSERT_GT(n1 * n2, 0) << t.s.Messages().toStdString();
  {
    TFNC_PrecislovanieForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit({}));
    EXPECT_EQ(f.tblParams.FieldByName(QStringLiteral("DATUM_OD")).AsDate(), QDate(2026, 1, 1));
    EXPECT_EQ(f.tblParams.FieldByName(QStringLiteral("AJ_ROZUCTOVANE")).AsString(), QStringLiteral("N"));
    f.tblParams.FieldByName(QStringLiteral("DATUM_OD")).SetAsDate(QDate(2025, 12, 1));
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(f.FBeforeOK());
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Dátum je mimo aktuálneho účtovného roka !"));
    f.resize(420, 150);
    f.show();
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-precislovanie.png"))));
  }
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026"));
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Spusti(QDate(2026, 1, 1), false));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Rok 2026 je uzavretý, prečíslovanie dokladov nie je povolené !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Kody({n1, n2}), QStringLiteral("1,2"));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'N' WHERE rok = 2026"));

  TLogin login(t.s.db, QStringLiteral("app"));
  TConnectInfo i = t.s.db.Info();
  i.sUser = login.sName;
  i.sPassword = login.sPassword;
  t.s.module.SQLConnect.Disconnect();
  t.s.module.SQLConnect.Connect(i);
  t.s.module.SQLConnect.Exec(QStringLiteral("SET ROLE app"));
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Spusti(QDate(2026, 1, 1), true));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Funkciu môže spustiť len administrátor !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Kody({n1, n2}), QStringLiteral("1,2"));
  // Unposted documents any user renumbers.
  EXPECT_TRUE(t.Spusti(QDate(2026, 1, 1), false)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Kody({n1, n2}), QStringLiteral("2,1"));
  t.s.module.SQLConnect.Disconnect();
}

// A date after every invoice of the folder, or from it only a posted invoice while
// the posted are not asked for: nothing to renumber, said as a warning, every
// number kept.
TEST(UCT_EPohPrecislovanie, NothingToRenumberIsSaid) {
  TPrecislovanie t;
  const QList<int> a = {t.Faktura(3), t.Faktura(1)};
  ASSERT_GT(a[0] * a[1], 0) << t.s.Messages().toStdString();
  const QString sKody = t.Kody(a);
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), a[0]}});
  for (const QDate& d : {QDate(2026, 1, 20), QDate(2026, 1, 2)}) {
    t.s.prompter.aMessages.clear();
    EXPECT_TRUE(t.Spusti(d, false)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Od zadaného dátumu sa nenašiel žiadny doklad, ktorý je možné "
                                             "prečíslovať, nič sa nezmenilo !"))
        << d.toString().toStdString();
    EXPECT_EQ(t.Kody(a), sKody);
  }
}
