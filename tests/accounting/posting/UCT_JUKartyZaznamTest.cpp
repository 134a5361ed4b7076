#include "accounting/posting/UCT_JUKartyForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "accounting/posting/UCT_JUKartyZaznam.h"
#include "accounting/rules/UCT_StavKariet.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_EditorPola.h"
#include "vat/VatClient.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

namespace {

struct TKarty : TVatClient {
  // A card of item sPolozka in "ks" opened on 1 January 2026 with nStav at sCena;
  // false after a refusal.
  bool Karta(TSYS_DokladZaznam& z, const char* sPolozka, const char* sStav = "8", const char* sCena = "1.25") {
    if (!z.FReset(TUCT_JUKartyZaznam::nZlozka))
      return false;
    z.Pole("refer").SetAsString(QStringLiteral("K") + QString::fromLatin1(sPolozka));
    z.Pole("nazov").SetAsString(QStringLiteral("Tovar"));
    z.Pole("mj").SetAsString(QStringLiteral("ks"));
    z.Pole("datum").SetAsDate(QDate(2026, 1, 1));
    z.Pole("skladpol").SetAsString(QString::fromLatin1(sPolozka));
    z.Pole("stav_ps").SetAsCurrency(Currency(QString::fromLatin1(sStav)));
    z.Pole("cena_ps").SetAsCurrency(Currency(QString::fromLatin1(sCena)));
    return z.FUpdate(true);
  }
  // A movement of kind sDruh on dDatum saved; false after a refusal.
  bool Pohyb(TSYS_DokladZaznam& z, const QDate& dDatum, const char* sDruh, const char* sKusy, const char* sCena) {
    if (!z.FResetPolozka())
      return false;
    z.Polozka.FieldByName(QStringLiteral("datpoh")).SetAsDate(dDatum);
    z.Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(QStringLiteral("Pohyb"));
    z.Polozka.FieldByName(QStringLiteral("druhpoh")).SetAsString(QString::fromLatin1(sDruh));
    z.Polozka.FieldByName(QStringLiteral("kusy")).SetAsCurrency(Currency(QString::fromLatin1(sKusy)));
    z.Polozka.FieldByName(QStringLiteral("jedcena")).SetAsCurrency(Currency(QString::fromLatin1(sCena)));
    return z.FUpdate(true);
  }
  // A new card of 8 at 1,25 typed into the form f, shown for it, each editor left by
  // odchod; not yet saved.
  void NapisKartu(TUCT_JUKartyForm& f, TKlavesnica::TOdchod odchod, const char* sPolozka, const char* sNazov,
                  const char* sMj) {
    f.bVizualny = true;
    ASSERT_TRUE(f.FReset(TUCT_JUKartyZaznam::nZlozka)) << s.Messages().toStdString();
    f.resize(1100, 750);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    const auto editor = [&f](const char* sPole) { return EditorPola(&f, f.Hlavicka, QString::fromLatin1(sPole)); };
    TKlavesnica::Napis(f.DBRefer, QStringLiteral("K1"), odchod);
    TKlavesnica::Napis(editor("datum"), QStringLiteral("1.1.2026"), odchod);
    TKlavesnica::Napis(f.DBSkladpol, QString::fromLatin1(sPolozka), odchod);
    TKlavesnica::Napis(f.DBNazov, QString::fromUtf8(sNazov), odchod);
    TKlavesnica::Napis(editor("mj"), QString::fromLatin1(sMj), odchod);
    TKlavesnica::Napis(editor("cena_ps"), QStringLiteral("1,25"), odchod);
    TKlavesnica::Napis(editor("stav_ps"), QStringLiteral("8"), odchod);
  }
  // "stav_ks|cena_ks|value" of the stored card, and the movements' "kind:quantity after".
  QString Stav(int n) {
    return Text(QStringLiteral("SELECT concat_ws('|', h.stav_ks::numeric(19,2), h.cena_ks, "
                               "round(h.stav_ks * h.cena_ks, 2), (SELECT string_agg(p.druhpoh || ':' || "
                               "p.zostatok::numeric(19,2), ' ' ORDER BY p.riadok) FROM ksz.ju_karty_polozka p "
                               "WHERE p.cislo_subjektu = h.cislo_subjektu)) "
                               "FROM ksz.ju_karty_hlavicka h WHERE h.cislo_subjektu = :d"),
                n);
  }
};

} // namespace

// The moving average of a card of 8 at 1.2500 through two receipts, an issue and a
// revaluation, each save counting the card again; an issue of more than is on it is
// refused with what is there. The stock value at a date counts the movements up to
// it, of the cards of its kind only.
TEST(UCT_JUKartyZaznam, MovingAverageAndTheValueAtADate) {
  TKarty t;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  ASSERT_TRUE(t.Karta(z, "9123")) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(t.Text(QStringLiteral("SELECT skladpol FROM ksz.ju_karty_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("9123000000"));
  EXPECT_EQ(t.Stav(n), QStringLiteral("8.00|1.2500|10.00"));
  const struct {
    QDate d;
    const char *sDruh, *sKusy, *sCena, *sStav;
  } aPohyby[] = {
      {QDate(2026, 3, 1), "P", "4", "1.6", "12.00|1.3667|16.40|P:12.00"},
      {QDate(2026, 3, 10), "V", "5", "1.3667", "7.00|1.3667|9.57|P:12.00 V:7.00"},
      {QDate(2026, 4, 1), "P", "3", "1.5", "10.00|1.4070|14.07|P:12.00 V:7.00 P:10.00"},
      {QDate(2026, 4, 5), "C", "0", "1.5", "10.00|1.5000|15.00|P:12.00 V:7.00 P:10.00 C:10.00"},
  };
  for (const auto& m : aPohyby) {
    SCOPED_TRACE(m.d.toString(Qt::ISODate).toStdString());
    ASSERT_TRUE(t.Pohyb(z, m.d, m.sDruh, m.sKusy, m.sCena)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Stav(n), QString::fromLatin1(m.sStav));
  }
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Pohyb(z, QDate(2026, 4, 6), "V", "11", "1.5"));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Na sklade je 10,00 ks tovaru !"));
  z.FCancel();

  const std::unique_ptr<TSYS_Zaznam> p2 = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
  auto& material = dynamic_cast<TSYS_DokladZaznam&>(*p2);
  ASSERT_TRUE(t.Karta(material, "5001", "2", "3")) << t.s.Messages().toStdString();
  EXPECT_EQ(GetHodnotaJUKariet(QStringLiteral("9"), QDate(2026, 3, 31)), Currency(QStringLiteral("9.57")));
  EXPECT_EQ(GetHodnotaJUKariet(QStringLiteral("9"), QDate(2026, 2, 28)), Currency(10));
  EXPECT_EQ(GetHodnotaJUKariet(QString(), QDate(2026, 12, 31)), Currency(21));
  EXPECT_EQ(GetHodnotaJUKariet(QStringLiteral("2"), QDate(2026, 12, 31)), Currency());
}

// A movement dated before the card's last is refused though after its opening; only
// the last movement is deleted, and the card is counted without it; an item number
// of another first digit, and one a card of the year has, are refused.
TEST(UCT_JUKartyZaznam, MovementsAppendInDateOrderAndItemNumbersOnce) {
  TKarty t;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  ASSERT_TRUE(t.Karta(z, "9123")) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  ASSERT_TRUE(t.Pohyb(z, QDate(2026, 3, 1), "P", "4", "1.6")) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Pohyb(z, QDate(2026, 3, 10), "V", "5", "1.3667")) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Pohyb(z, QDate(2026, 3, 5), "P", "1", "1"));
  // Refused within the save, the save says it failed too.
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral("Dátum pohybu nemôže byť menší ako dátum posledného pohybu ! ! | ")))
      << t.s.Messages().toStdString();
  z.FCancel();
  EXPECT_EQ(t.Stav(n), QStringLiteral("7.00|1.3667|9.57|P:12.00 V:7.00"));

  t.s.prompter.aMessages.clear();
  ASSERT_TRUE(z.FRetrieve(n));
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("riadok"), 1));
  EXPECT_FALSE(z.FDeletePolozka(true));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Vymazanie je povolené len pre posledný riadok !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Stav(n), QStringLiteral("7.00|1.3667|9.57|P:12.00 V:7.00"));
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("riadok"), 2));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Stav(n), QStringLiteral("12.00|1.3667|16.40|P:12.00"));

  for (const char* sPolozka : {"1123", "9123"}) {
    SCOPED_TRACE(sPolozka);
    t.s.prompter.aMessages.clear();
    const std::unique_ptr<TSYS_Zaznam> p2 = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
    EXPECT_FALSE(t.Karta(dynamic_cast<TSYS_DokladZaznam&>(*p2), sPolozka));
    EXPECT_EQ(t.s.Messages(), *sPolozka == '1' ? QStringLiteral("Chybné číslo skladovej položky !\rPrvý znak musí byť: "
                                                                 "9-tovar, 5-materiál, 2-výrobky !")
                                               : QStringLiteral("Uvedená skladová položka už existuje !"));
  }
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_karty_hlavicka")), QStringLiteral("1"));
}

// A card typed as a user types it, each editor left by Tab or by Enter: the item
// number goes through its mask and is stored without the dash, padded to ten
// digits; the closing state follows the opening. Both ways give the same card.
TEST(UCT_JUKartyForm, TypedWithTabOrWithEnterAlike) {
  const QString sKarta = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TKarty t;
    TUCT_JUKartyForm f;
    t.NapisKartu(f, odchod, "9123", "Šróby", "ks");
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Text(QStringLiteral("SELECT concat_ws('|', skladpol, nazov, mj) FROM ksz.ju_karty_hlavicka h "
                                      "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE h.cislo_subjektu = :d"),
                       f.nCislo_subjektu) +
                QLatin1Char('|') + t.Stav(f.nCislo_subjektu);
    if (odchod == TKlavesnica::TOdchod::Tab) {
      ASSERT_TRUE(t.Pohyb(f.Doklad(), QDate(2026, 3, 1), "P", "4", "1.6")) << t.s.Messages().toStdString();
      ASSERT_TRUE(f.FRetrieve(f.nCislo_subjektu));
      EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-karta.png"))));
    }
  });
  EXPECT_EQ(sKarta, QStringLiteral("9123000000|Šróby|ks|8.00|1.2500|10.00"));
}

// The import of cards is not offered: its run says so, ends with errors and writes
// nothing.
TEST(UCT_JUKartyPrehlad, ImportOfCardsIsNotOffered) {
  TKarty t;
  {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
    ASSERT_TRUE(t.Karta(dynamic_cast<TSYS_DokladZaznam&>(*p), "9123")) << t.s.Messages().toStdString();
  }
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_JUKartyPrehlad"));
  ASSERT_TRUE(p);
  p->nTriedaG = TUCT_JUKartyZaznam::nTrieda;
  p->nZlozkaG = TUCT_JUKartyZaznam::nZlozka;
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
  const QString sPred = t.Stav(t.s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.ju_karty_hlavicka")).toInt());
  t.s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
  p->mniFunkciaClick(114, QStringLiteral("Import skladových kariet"));
  ASSERT_FALSE(t.log.aLogs.isEmpty()) << t.s.Messages().toStdString();
  EXPECT_TRUE(t.log.aLogs.last().contains(QStringLiteral("Chyba|Tento import nie je podporovaný !")))
      << t.log.aLogs.last().join('\n').toStdString();
  EXPECT_EQ(t.s.prompter.aMessages.last().sText, QStringLiteral("Funkcia bola ukončená s chybami !"))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_karty_hlavicka")), QStringLiteral("1"));
  EXPECT_EQ(t.Stav(t.s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.ju_karty_hlavicka")).toInt()), sPred);
}

// A card opened during the year starts empty, its opening locked, as soon as its
// date is left; one opened on 1 January has its opening typed. A saved card keeps its
// item number, date and opening.
TEST(UCT_JUKartyForm, OpeningFollowsTheDateOpened) {
  TKarty t;
  TUCT_JUKartyForm f;
  f.bVizualny = true;
  ASSERT_TRUE(f.FReset(TUCT_JUKartyZaznam::nZlozka)) << t.s.Messages().toStdString();
  f.resize(1100, 750);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  const auto zamknute = [&f] {
    QStringList a;
    for (const char* s : {"skladpol", "datum", "cena_ps", "stav_ps"})
      a << (dynamic_cast<TSYS_DataEditor*>(EditorPola(&f, f.Hlavicka, QString::fromLatin1(s)))->Link().ReadOnly()
                ? QStringLiteral("Z")
                : QStringLiteral("O"));
    return a.join(QString());
  };
  TKlavesnica::Napis(EditorPola(&f, f.Hlavicka, QStringLiteral("cena_ps")), QStringLiteral("2"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(EditorPola(&f, f.Hlavicka, QStringLiteral("datum")), QStringLiteral("15.3.2026"),
                     TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(zamknute(), QStringLiteral("OOZZ"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("cena_ps")).AsCurrency(), Currency());
  TKlavesnica::Napis(EditorPola(&f, f.Hlavicka, QStringLiteral("datum")), QStringLiteral("1.1.2026"),
                     TKlavesnica::TOdchod::Enter);
  EXPECT_EQ(zamknute(), QStringLiteral("OOOO"));

  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
  ASSERT_TRUE(t.Karta(dynamic_cast<TSYS_DokladZaznam&>(*p), "9123")) << t.s.Messages().toStdString();
  f.FCancel(false);
  ASSERT_TRUE(f.FRetrieve(p->nCislo_subjektu)) << t.s.Messages().toStdString();
  EXPECT_EQ(zamknute(), QStringLiteral("ZZZZ"));
}

// A card and its movements typed as a user types them, each editor left by Tab or by
// Enter. Leaving the item number stores it padded to ten digits; leaving the opening
// price and quantity of the new card makes them its closing state before any save. A new
// movement opens its date, kind, price and quantity with the focus on the date;
// leaving its kind presets the card's price, which an issue does not let be typed, the
// focus going on to the quantity, while a receipt keeps it open. A saved movement
// keeps its date, kind, price and quantity locked. Both ways give the same card.
TEST(UCT_JUKartyForm, MovementsTypedFollowTheirKind) {
  const QString sKarta = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TKarty t;
    TUCT_JUKartyForm f;
    const auto otvorene = [&f] {
      QString s;
      for (QWidget* p : {f.DBDatpoh, f.DBDruhpoh, f.DBJedcena, f.DBKusy})
        s += dynamic_cast<TSYS_DataEditor*>(p)->Link().ReadOnly() ? QLatin1Char('Z') : QLatin1Char('O');
      return s;
    };
    t.NapisKartu(f, odchod, "5123", "Drôt", "kg");
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("skladpol")).AsString(), QStringLiteral("5123000000"));
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("cena_ks")).AsCurrency(), Currency(QStringLiteral("1.25")));
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("stav_ks")).AsCurrency(), Currency(8));
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f.DBDatpoh);
    EXPECT_EQ(otvorene(), QStringLiteral("OOOO"));
    TKlavesnica::Napis(f.DBDatpoh, QStringLiteral("2.3.2026"), odchod);
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Výdaj do výroby"), odchod);
    ASSERT_TRUE(TKlavesnica::Vyber(dynamic_cast<QComboBox*>(f.DBDruhpoh), QStringLiteral("Výdaj"), odchod));
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("jedcena")).AsCurrency(), Currency(QStringLiteral("1.25")));
    EXPECT_EQ(otvorene(), QStringLiteral("OOZO"));
    EXPECT_EQ(QApplication::focusWidget(), f.DBKusy);
    TKlavesnica::Napis(f.DBKusy, QStringLiteral("5"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    EXPECT_EQ(otvorene(), QStringLiteral("ZZZZ"));

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(otvorene(), QStringLiteral("OOOO"));
    TKlavesnica::Napis(f.DBDatpoh, QStringLiteral("3.3.2026"), odchod);
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Nákup"), odchod);
    ASSERT_TRUE(TKlavesnica::Vyber(dynamic_cast<QComboBox*>(f.DBDruhpoh), QStringLiteral("Príjem"), odchod));
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("jedcena")).AsCurrency(), Currency(QStringLiteral("1.25")));
    EXPECT_EQ(otvorene(), QStringLiteral("OOOO"));
    TKlavesnica::Napis(f.DBJedcena, QStringLiteral("2"), odchod);
    TKlavesnica::Napis(f.DBKusy, QStringLiteral("3"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Text(QStringLiteral("SELECT skladpol FROM ksz.ju_karty_hlavicka WHERE cislo_subjektu = :d"),
                       f.nCislo_subjektu) +
                QLatin1Char('|') + t.Stav(f.nCislo_subjektu);
  });
  EXPECT_EQ(sKarta, QStringLiteral("5123000000|6.00|1.6250|9.75|V:3.00 P:6.00"));
}
