#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "warehouse/documents/SKL_DokladyPrehlad.h"
#include "warehouse/cards/SKL_KartyZaznam.h"
#include "warehouse/SkladDoklady.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct SKL_ZapisKariet : ::testing::Test, TSkladDoklady {
  // The card lines of the material as "riadok:prijem/vydaj/zostatok/zmena_ceny" in line order.
  QString RiadkyKarty(int nMat) {
    return Owner(S("SELECT coalesce(string_agg(concat(p.riadok, ':', concat_ws('/', p.prijem, p.vydaj, p.zostatok, "
                   "p.zmena_ceny)), ' ' ORDER BY p.riadok), '') FROM ksz.skl_karty_polozka p "
                   "JOIN ksz.skl_karty_hlavicka k USING (cislo_subjektu) WHERE k.material = %1")
                     .arg(nMat))
        .toString();
  }
  QString Refer(int n) { return Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n)).toString(); }
  int Pid() { return t.module.SQLConnect.Value(S("SELECT pg_backend_pid()")).toInt(); }
};

} // namespace

// Lines of one material in one document (a reversal's or a document written before
// the form kept a material to one line) reach their card one after the other: each
// sees what the line before it left, its own line number and balance, and a line
// that empties the card too far stops the document with its own number.
TEST_F(SKL_ZapisKariet, TwoLinesOfOneCardInOneDocument) {
  const struct {
    bool bVydaj;
    const char *sPrvy, *sDruhy, *sKarta, *sRiadky, *sSprava;
  } aPripady[] = {
      {false, "10", "4", "14.0000|35.0000|2.5000", "1:10.0000/0.0000/10.0000/25.0000 2:4.0000/0.0000/14.0000/10.0000",
       ""},
      {true, "6", "5", "3.0000|7.5000|2.5000",
       "1:10.0000/0.0000/10.0000/25.0000 2:4.0000/0.0000/14.0000/10.0000 3:0.0000/6.0000/8.0000/15.0000 "
       "4:0.0000/5.0000/3.0000/12.5000",
       ""},
      {true, "2", "2", "3.0000|7.5000|2.5000", "", "Riadok č. 2 - stav na skladovej karte nemôže byť menší ako nula !"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(std::string(p.bVydaj ? "issue " : "receipt ") + p.sPrvy + " + " + p.sDruhy);
    const QString sPred = RiadkyKarty(nMaterial);
    const int n = Doklad(p.bVydaj ? nManko : nNakup, QDate(2026, 3, 2), {{nMaterial, p.sPrvy, p.bVydaj ? "" : "2.5000"}});
    ASSERT_GT(n, 0) << t.Messages().toStdString();
    // A second line of the first one's material at its unit price, as the form no
    // longer lets a user enter it.
    t.AsOwner(S("INSERT INTO ksz.skl_doklady_polozka (cislo_subjektu, riadok, material, mnozstvo, mj, jedn_cena, cena, "
                "sadzba_dane, md_ucet, dal_ucet) SELECT cislo_subjektu, 2, material, %1, mj, jedn_cena, "
                "round(%1 * jedn_cena, 2), sadzba_dane, md_ucet, dal_ucet FROM ksz.skl_doklady_polozka "
                "WHERE cislo_subjektu = %2")
                  .arg(QLatin1String(p.sDruhy))
                  .arg(n));
    const QString sLog = Realizuj({n});
    if (*p.sSprava) {
      EXPECT_TRUE(sLog.contains(S(p.sSprava))) << sLog.toStdString();
      EXPECT_EQ(RiadkyKarty(nMaterial), sPred);
    } else {
      EXPECT_TRUE(sLog.contains(S("Realizácia skladových dokladov bola úspešne vykonaná !"))) << sLog.toStdString();
      EXPECT_EQ(RiadkyKarty(nMaterial), S(p.sRiadky));
    }
    EXPECT_EQ(Karta(nMaterial), S(p.sKarta));
  }
}

// Cards a receipt opens are registered as the card's record registers one: in folder
// 708 of the working year, numbered on from the folder's codes under its lock, so
// that a card the record opens afterwards takes the code after them.
TEST_F(SKL_ZapisKariet, OpenedCardsAreNumberedByTheirFolder) {
  const auto otvor = [&](int nMat) {
    std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(708);
    EXPECT_TRUE(p->FReset(708)) << t.Messages().toStdString();
    p->Pole("sklad").SetAsInteger(nSklad);
    p->Pole("material").SetAsInteger(nMat);
    p->Pole("mj").SetAsInteger(nMj);
    EXPECT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
    return p->nCislo_subjektu;
  };
  const int nTreti = data.Material(S("070000000125"), nSkupina);
  EXPECT_EQ(Refer(otvor(nTreti)), S("00000001"));
  const int n = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, "10", "2.5000"}, {nMaterial2, "4", "3.1000"}});
  ASSERT_GT(n, 0) << t.Messages().toStdString();
  ASSERT_TRUE(Realizuj({n}).contains(S("úspešne vykonaná")));
  const int nPosledna = otvor(nTreti);
  // The register rows in the order of their codes: what the record wrote and what the writer wrote alike.
  const QString sRiadky =
      Owner(S("SELECT string_agg(concat_ws('|', rtrim(s.refer), s.rok, s.zlozka, coalesce(s.nazov, '<null>'), "
              "coalesce(s.vytvoril, -1), coalesce(s.zmenil, -1), s.datum_vzniku IS NOT NULL AND s.datum_zmeny IS NOT NULL, "
              "rtrim(m.refer), k.sklad = %1 AND k.mj = %2), ' ' ORDER BY s.refer) FROM ksz.subjekty s "
              "JOIN ksz.skl_karty_hlavicka k USING (cislo_subjektu) JOIN ksz.subjekty m ON m.cislo_subjektu = k.material "
              "WHERE s.zlozka = 708")
                .arg(nSklad)
                .arg(nMj))
          .toString();
  const QString sUzivatel = QString::number(SYS_ConnectionForm->FGetUzivatel());
  EXPECT_EQ(sRiadky, (QStringList{S("00000001|2026|708||%1|%1|t|070000000125|t"), S("00000002|2026|708||%1|%1|t|070000000123|t"),
                                  S("00000003|2026|708||%1|%1|t|070000000124|t"), S("00000004|2026|708||%1|%1|t|070000000125|t")})
                         .join(QLatin1Char(' '))
                         .arg(sUzivatel));
  EXPECT_EQ(Refer(nPosledna), S("00000004"));
  EXPECT_EQ(Karta(nMaterial2), S("4.0000|12.4000|3.1000"));
}

// Another user writes onto the card while this realisation reaches it: the
// realisation waits for the card's lock and then works on what the other committed,
// the other's later line stopping a document dated before it and a document of the
// same day numbered after it.
TEST_F(SKL_ZapisKariet, CardLockedByAnotherSession) {
  const struct {
    QDate dDatum;
    bool bRealizovany;
    const char* sRiadky;
  } aPripady[] = {
      {QDate(2026, 3, 10), false, "1:10.0000/0.0000/10.0000/25.0000 2:5.0000/0.0000/15.0000/15.0000"},
      {QDate(2026, 3, 12), true,
       "1:10.0000/0.0000/10.0000/25.0000 2:5.0000/0.0000/15.0000/15.0000 3:5.0000/0.0000/20.0000/15.0000 "
       "4:1.0000/0.0000/21.0000/2.5000"},
  };
  const int nPrvy = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, "10", "2.5000"}});
  ASSERT_GT(nPrvy, 0) << t.Messages().toStdString();
  ASSERT_TRUE(Realizuj({nPrvy}).contains(S("úspešne vykonaná")));
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.dDatum.toString().toStdString());
    const int nIny = Doklad(nNakup, QDate(2026, 3, 12), {{nMaterial, "5", "3.0000"}});
    const int n = Doklad(nNakup, p.dDatum, {{nMaterial, "1", "2.5000"}});
    ASSERT_GT(nIny, 0) << t.Messages().toStdString();
    ASSERT_GT(n, 0) << t.Messages().toStdString();
    bool bZapisal = false;
    THoldingSession druhy(t.db, Pid(), [&] { bZapisal = TSKL_DokladyPrehlad::ZapisNaSkladoveKarty(nIny); });
    ASSERT_TRUE(druhy.Holding());
    const QString sLog = Realizuj({n});
    EXPECT_TRUE(druhy.SawWait()) << "the realisation did not wait for the other user's card";
    EXPECT_TRUE(bZapisal);
    EXPECT_EQ(sLog.contains(S("Realizácia skladových dokladov bola úspešne vykonaná !")), p.bRealizovany)
        << sLog.toStdString();
    if (!p.bRealizovany) {
      EXPECT_TRUE(sLog.contains(S("Dátum 10.03.2026 je menší ako dátum posledného pohybu na karte (12.03.2026 doklad ") +
                                Refer(nIny) + S(") !")))
          << sLog.toStdString();
    }
    EXPECT_EQ(RiadkyKarty(nMaterial), S(p.sRiadky));
  }
}

// A card folder's mask may give codes with characters of the array syntax (a comma,
// braces, quotes, a backslash, a space): the cards a receipt opens keep exactly the
// codes the numbering gives, each on its own material, and the numbering goes on after them.
TEST_F(SKL_ZapisKariet, OpenedCardsKeepCodesOfAnyCharacters) {
  const char* const aPrefixy[] = {"A,B", "{X}", "\"Q\"", "a\\b", "A B", "}{,"};
  int nKod = 200;
  for (const char* sPrefix : aPrefixy) {
    SCOPED_TRACE(sPrefix);
    const QString sPrefixText = S(sPrefix);
    t.owner.Exec(S("UPDATE ksz.zlozky SET maska = :maska WHERE cislo_zlozky = 708"),
                 {{S("maska"), sPrefixText + S("####")}});
    const int nPrvy = data.Material(S("0700000%1").arg(++nKod), nSkupina);
    const int nDruhy = data.Material(S("0700000%1").arg(++nKod), nSkupina);
    const int n = Doklad(nNakup, QDate(2026, 3, 2), {{nPrvy, "10", "2.5000"}, {nDruhy, "4", "3.1000"}});
    ASSERT_GT(n, 0) << t.Messages().toStdString();
    const QString sLog = Realizuj({n});
    EXPECT_TRUE(sLog.contains(S("Realizácia skladových dokladov bola úspešne vykonaná !"))) << sLog.toStdString();
    const QString sKarty = Owner(S("SELECT string_agg(concat_ws('|', rtrim(s.refer), k.material), ' ' ORDER BY s.refer) "
                                   "FROM ksz.subjekty s JOIN ksz.skl_karty_hlavicka k USING (cislo_subjektu) "
                                   "WHERE s.zlozka = 708 AND k.material IN (%1, %2)")
                                 .arg(nPrvy)
                                 .arg(nDruhy))
                               .toString();
    EXPECT_EQ(sKarty, sPrefixText + S("0001|") + QString::number(nPrvy) + S(" ") + sPrefixText + S("0002|") +
                          QString::number(nDruhy));
    EXPECT_EQ(Karta(nPrvy), S("10.0000|25.0000|2.5000"));
    EXPECT_EQ(Karta(nDruhy), S("4.0000|12.4000|3.1000"));
  }
}
