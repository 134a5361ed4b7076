#include "accounting/documents/UCT_Kurz.h"

#include "accounting/documents/UctDokladClient.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "support/TestHttpsServer.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/ui/dialogs/SYS_DoplnitKurzForm.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString sChyba = QStringLiteral("Chyba pri doplnení kurzu !\r\rChybové hlásenie:\r");

struct TKurzClient : TUctDokladClient {
  int Mena(const char* sKod) { return SampleModule::Mena(s.owner, QString::fromLatin1(sKod)); }
  int PocetKurzov() { return s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.kurzovy_listok")).toInt(); }
};

} // namespace

// Only a rate of exactly that day answers; the main currency needs none.
TEST(UCT_Kurz, FoundOrSilentlyMissing) {
  TKurzClient t;
  t.Kurz(QStringLiteral("CZK"), QDate(2026, 3, 14), "25.5");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.cudzie_meny SET mnozstvo = 100 WHERE cislo_subjektu = :m"),
                 {{QStringLiteral("m"), t.Mena("HUF")}});
  t.Kurz(QStringLiteral("HUF"), QDate(2026, 3, 14), "3.905");
  struct {
    const char* sMena;
    QDate dDatum;
    bool bNajdeny;
    const char *sKurz, *sPocet;
  } cases[] = {
      {"EUR", QDate(), true, "1.0000", "1.0000"},
      {"CZK", QDate(2026, 3, 14), true, "25.5000", "1.0000"},
      {"HUF", QDate(2026, 3, 14), true, "3.9050", "100.0000"},
      {"CZK", QDate(2026, 3, 15), false, "0.0000", "0.0000"},
      {"CZK", QDate(), false, "0.0000", "0.0000"},
  };
  for (const auto& c : cases) {
    Currency nKurz(7), nPocet(7);
    EXPECT_EQ(GetKurz(t.Mena(c.sMena), c.dDatum, nKurz, nPocet, true), c.bNajdeny) << c.sMena;
    EXPECT_EQ(nKurz.ToNumeric(), QLatin1String(c.sKurz)) << c.sMena;
    EXPECT_EQ(nPocet.ToNumeric(), QLatin1String(c.sPocet)) << c.sMena;
  }
  EXPECT_TRUE(t.s.prompter.aMessages.isEmpty()) << t.s.Messages().toStdString();
}

TEST(UCT_Kurz, FailuresNameTheirCause) {
  struct {
    const char* sPripad;
    bool bMena;
    QDate dDatum;
    bool bOtazka; // the question is asked and answered No
    const char* sPricina;
  } cases[] = {
      {"no currency", false, QDate(2026, 3, 16), false, "Nie je vyplnená mena dokladu !"},
      {"no date", true, QDate(), false, "Neplatný dátum kurzu !"},
      {"the user declines", true, QDate(2026, 3, 16), true, "Doplnenie kurzu bolo prerušené !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPripad);
    TKurzClient t;
    if (c.bOtazka)
      t.s.prompter.Expect(QStringLiteral("V číselníku kurzov ECB nie je kurz k 16.03.2026 pre menu CZK ! Doplniť do "
                                         "číselníka ?"),
                          TAnswer::No);
    Currency nKurz, nPocet;
    EXPECT_FALSE(GetKurz(c.bMena ? t.Mena("CZK") : 0, c.dDatum, nKurz, nPocet, false));
    EXPECT_EQ(t.s.Messages(), sChyba + QString::fromUtf8(c.sPricina));
    EXPECT_EQ(nKurz, Currency());
    EXPECT_EQ(t.PocetKurzov(), 0);
  }
}

// A typed rate is stored in the rate list for the day asked and returned with the
// currency's unit count; a rate of 0 keeps the dialog open.
TEST(UCT_Kurz, TypedRateIsStored) {
  TKurzClient t;
  t.s.prompter.Expect(QStringLiteral("pre menu CZK"), TAnswer::Yes);
  QString sMena;
  OnModalWindow([&](QWidget* p) {
    auto* d = qobject_cast<TSYS_DoplnitKurzForm*>(p);
    ASSERT_NE(d, nullptr);
    sMena = d->lblMena->text();
    EXPECT_EQ(d->Datum(), QDate(2026, 3, 16));
    d->btnOK->click(); // the rate is still 0
    EXPECT_TRUE(d->isVisible());
    d->SetKurz(Currency(QStringLiteral("25.125")));
    d->btnOK->click();
  });
  Currency nKurz, nPocet;
  ASSERT_TRUE(GetKurz(t.Mena("CZK"), QDate(2026, 3, 16), nKurz, nPocet, false)) << t.s.Messages().toStdString();
  EXPECT_EQ(sMena, QStringLiteral("CZK"));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Kurz nemože byť nulový !"));
  EXPECT_EQ(nKurz.ToNumeric(), QLatin1String("25.1250"));
  EXPECT_EQ(nPocet, Currency(1));
  EXPECT_EQ(t.s.owner
                .Value(QStringLiteral("SELECT concat_ws('|', k.kurz, k.datum_kurzu, s.zlozka) FROM ksz.kurzovy_listok k "
                                      "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE k.mena = :m"),
                       {{QStringLiteral("m"), t.Mena("CZK")}})
                .toString(),
            QStringLiteral("25.1250|2026-03-16|16"));

  // Closed without OK: nothing stored.
  t.s.prompter.aMessages.clear();
  t.s.prompter.Expect(QStringLiteral("pre menu USD"), TAnswer::Yes);
  OnModalWindow([](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
  EXPECT_FALSE(GetKurz(t.Mena("USD"), QDate(2026, 3, 16), nKurz, nPocet, false));
  EXPECT_EQ(t.s.Messages(), sChyba + QStringLiteral("Doplnenie kurzu bolo prerušené !"));
  EXPECT_EQ(t.PocetKurzov(), 1);
}

// A document's rates come from the rate list and the currencies as the session keeps
// them: read once, a day without a rate answered again without a trip, another
// session's new rate, changed rate or unit count taken at the next document (never
// within the one begun), and a rate the session stored itself seen at once.
TEST(UCT_Kurz, RatesKeptForTheSessionFollowOtherSessionsAtTheNextDocument) {
  TKurzClient t;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const int nCzk = t.Mena("CZK");
  const QDate d14(2026, 3, 14), d15(2026, 3, 15), d16(2026, 3, 16);
  t.Kurz(QStringLiteral("CZK"), d14, "25.5");
  // A document begins as a record window begins one: the stamps and the parameters'
  // fingerprint travel with its first trip (here a read of the document's year). A
  // look-up runs as a field's exit does.
  const auto novyDoklad = [&c] {
    TSYS_ZoznamySedenia::NovyZaznam();
    TSYS_ParametreSedenia::NovyZaznam();
    c.Exec(QStringLiteral("SELECT 2026"));
  };
  // The round trips of one silent look-up, and the rate/unit count found ("-": none).
  const auto kurz = [&](const QDate& d) {
    const TSYS_ParametreSedenia::TPoleZaznamu pole;
    const qint64 nOd = c.Counts().nTrips;
    Currency nKurz, nPocet;
    const bool bNajdeny = GetKurz(nCzk, d, nKurz, nPocet, true);
    return QStringLiteral("%1 %2").arg(c.Counts().nTrips - nOd).arg(bNajdeny ? nKurz.ToNumeric() + QLatin1Char('/') +
                                                                                nPocet.ToNumeric()
                                                                          : QStringLiteral("-"));
  };
  novyDoklad();
  // The currency's code, the stored parameters (the first time in the session), the rate.
  EXPECT_EQ(kurz(d14), QStringLiteral("3 25.5000/1.0000"));
  EXPECT_EQ(kurz(d14), QStringLiteral("0 25.5000/1.0000"));
  EXPECT_EQ(kurz(d15), QStringLiteral("1 -"));
  EXPECT_EQ(kurz(d15), QStringLiteral("0 -"));
  {
    // Asked for a day without a rate, the question comes from the list kept.
    t.s.prompter.Expect(QStringLiteral("V číselníku kurzov ECB nie je kurz k 15.03.2026 pre menu CZK ! Doplniť do "
                                       "číselníka ?"),
                        TAnswer::No);
    const TSYS_ParametreSedenia::TPoleZaznamu pole;
    const qint64 nOd = c.Counts().nTrips;
    Currency nKurz, nPocet;
    EXPECT_FALSE(GetKurz(nCzk, d15, nKurz, nPocet, false));
    EXPECT_EQ(c.Counts().nTrips - nOd, 0);
    EXPECT_EQ(t.s.Messages(), sChyba + QStringLiteral("Doplnenie kurzu bolo prerušené !"));
    t.s.prompter.aMessages.clear();
  }

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.kurzovy_listok SET kurz = 26 WHERE datum_kurzu = :d"), {{QStringLiteral("d"), d14}});
  t.Kurz(QStringLiteral("CZK"), d15, "25.75");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.cudzie_meny SET mnozstvo = 10 WHERE cislo_subjektu = :m"),
                 {{QStringLiteral("m"), nCzk}});
  EXPECT_EQ(kurz(d14), QStringLiteral("0 25.5000/1.0000")) << "the document begun keeps its rates";
  EXPECT_EQ(kurz(d15), QStringLiteral("0 -"));
  novyDoklad();
  EXPECT_EQ(kurz(d14), QStringLiteral("1 26.0000/10.0000")); // the rate (the currency's code is kept)
  EXPECT_EQ(kurz(d15), QStringLiteral("1 25.7500/10.0000"));

  // A day the session asks for and stores itself: the next look-up finds it, the
  // question is not asked again and the rate is stored once.
  EXPECT_EQ(kurz(d16), QStringLiteral("1 -"));
  t.s.prompter.Expect(QStringLiteral("pre menu CZK"), TAnswer::Yes);
  OnModalWindow([](QWidget* p) {
    auto* d = qobject_cast<TSYS_DoplnitKurzForm*>(p);
    ASSERT_NE(d, nullptr);
    d->SetKurz(Currency(QStringLiteral("24.5")));
    d->btnOK->click();
  });
  Currency nKurz, nPocet;
  ASSERT_TRUE([&] {
    const TSYS_ParametreSedenia::TPoleZaznamu pole;
    return GetKurz(nCzk, d16, nKurz, nPocet, false);
  }()) << t.s.Messages().toStdString();
  EXPECT_EQ(kurz(d16).section(QLatin1Char(' '), 1), QStringLiteral("24.5000/10.0000"));
  EXPECT_EQ(kurz(d16), QStringLiteral("0 24.5000/10.0000"));
  EXPECT_EQ(t.s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.kurzovy_listok WHERE datum_kurzu = :d"),
                            {{QStringLiteral("d"), d16}})
                .toInt(),
            1);
  EXPECT_EQ(t.s.Messages(), QString());
}

// The ECB publishes on working days, the last 90 days: any other date is refused
// before a download.
TEST(UCT_Kurz, RateDialogRefusesDatesTheEcbDoesNotServe) {
  const QDate dDnes(2026, 12, 16); // a Wednesday
  struct {
    QDate dDatum;
    const char* sSprava;
  } cases[] = {
      {QDate(2026, 12, 12), "Kurz ECB je vydaný len pre pracovné dni, uvedený dátum je sobota !"},
      {QDate(2026, 12, 13), "Kurz ECB je vydaný len pre pracovné dni, uvedený dátum je nedeľa !"},
      {dDnes.addDays(-91), "Uvedený dátum kurzu je starší ako 90 dní, pre import takéhoto kurzu používajte číselník "
                           "kurzových lístkov !"},
      {dDnes.addDays(1), "Uvedený dátum kurzu je väčší ako systémový dátum počítača !"},
      {dDnes.addDays(92), "Uvedený dátum kurzu je starší ako 90 dní, pre import takéhoto kurzu používajte číselník "
                          "kurzových lístkov !"},
  };
  ASSERT_EQ(dDnes.addDays(-90).dayOfWeek(), Qt::Thursday);
  ASSERT_EQ(dDnes.addDays(-91).dayOfWeek(), Qt::Wednesday);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dDatum.toString(Qt::ISODate).toStdString());
    TKurzClient t;
    TSYS_DoplnitKurzForm d;
    d.Dnes = [dDnes] { return dDnes; };
    d.SetDatum(c.dDatum);
    d.SetMena(QStringLiteral("CZK"));
    d.btnDownload->click();
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_NE(d.result(), QDialog::Accepted);
  }
}

// An accepted date fetches the 90-day list quietly through the rate import (from a
// server of the test's own), stores the day's rate once and closes the dialog with it,
// also after a failure the session reported before (a refused save, say).
TEST(UCT_Kurz, RateDialogFetchesAnAcceptedDateFromTheEcb) {
  const QDate dDnes(2026, 12, 16);
  for (const QDate& d : {dDnes, dDnes.addDays(-90)}) {
    SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
    TKurzClient t;
    TTempHome home;
    THttpsServer server;
    TTrustTestCa ca;
    const QByteArray sDen = d.toString(Qt::ISODate).toLatin1();
    server.Route("/eurofxref-hist-90d.xml", 200,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope "
                 "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                 "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><gesmes:subject>Reference rates"
                 "</gesmes:subject><Cube><Cube time=\"" + sDen + "\"><Cube currency=\"CZK\" rate=\"24.301\"/>"
                 "<Cube currency=\"USD\" rate=\"1.1741\"/></Cube></Cube></gesmes:Envelope>\n");
    TIniFile(home.File(QStringLiteral("kolmarx.ini")))
        .WriteString(Ini::System, Ini::KurzECB90, server.Url() + QStringLiteral("/eurofxref-hist-90d.xml"));
    TSYS_DoplnitKurzForm dialog;
    dialog.Dnes = [dDnes] { return dDnes; };
    dialog.SetDatum(d);
    dialog.SetMena(QStringLiteral("CZK"));
    SYS_Error->SetFail(QStringLiteral("Uloženie záznamu nebolo úspešné !"));
    dialog.btnDownload->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << t.s.Messages().toStdString();
    EXPECT_EQ(server.aRequested, QByteArrayList{"/eurofxref-hist-90d.xml"});
    EXPECT_EQ(t.s.owner
                  .Value(QStringLiteral("SELECT string_agg(k.kurz::text, ',') FROM ksz.kurzovy_listok k "
                                        "WHERE k.mena = :m AND k.datum_kurzu = :d"),
                         {{QStringLiteral("m"), t.Mena("CZK")}, {QStringLiteral("d"), d}})
                  .toString(),
              QStringLiteral("24.3010"));
  }
}
