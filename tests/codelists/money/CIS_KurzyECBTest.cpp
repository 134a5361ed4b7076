#include "codelists/money/CIS_KurzPrehlad.h"
#include "codelists/money/CIS_KurzyECB.h"
#include "codelists/money/FNC_ImportKurzuECBForm.h"
#include "codelists/money/MoneyClient.h"
#include "support/CreatedWidgets.h"
#include "support/FunctionLog.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/TestHttpsServer.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using TZdroj = TCIS_KurzyECB::TZdroj;

const QString sChyba = QStringLiteral("F:Chyba pri importe kurzového lístku, chybové hlásenie: \r\r");

// Two published days: JPY is not kept, the forint comes with five decimals.
const QByteArray aDvaDni = EcbXml({{"2026-12-14", "USD=1.1725", "JPY=182.51", "CZK=24.283", "HUF=385.12347"},
                                   {"2026-12-15", "USD=1.1741", "JPY=183.02", "CZK=24.301", "HUF=386.4"}});

} // namespace

// A file of two days after a rate typed by hand: the typed rate stays as it was, the
// unknown currency is named on each day, every other rate is added with four
// decimals, in the order of the file. The rates added have register rows like
// those of a rate typed into the form. A second run adds nothing.
TEST(CIS_KurzyECB, FileOfTwoDaysAddsOnlyWhatIsMissing) {
  TMoneyClient c;
  ASSERT_GT(c.Kurz(c.nUSD, {2026, 12, 14}, "1.2"), 0) << c.t.Messages().toStdString();
  c.t.prompter.aMessages.clear();
  const QString sSubor = c.Subor(QStringLiteral("kurzy.xml"), aDvaDni);

  {
    const TCreatedWidgets created;
    EXPECT_TRUE(TCIS_KurzyECB::Importuj(TZdroj::Subor, sSubor, false));
    EXPECT_EQ(created.Count(), 0) << "the import writes the rates without a form";
  }
  EXPECT_EQ(c.Spravy(), QStringList({"W:USD - kurz už existuje !", "W:JPY - mena nie je evidovaná !",
                                     "I:CZK - kurz doplnený !", "I:HUF - kurz doplnený !", "I:USD - kurz doplnený !",
                                     "W:JPY - mena nie je evidovaná !", "I:CZK - kurz doplnený !",
                                     "I:HUF - kurz doplnený !"}));
  const QString sKurzy = QStringLiteral("CZK 2026-12-14 24.2830, HUF 2026-12-14 385.1235, USD 2026-12-14 1.2000, "
                                        "CZK 2026-12-15 24.3010, HUF 2026-12-15 386.4000, USD 2026-12-15 1.1741");
  EXPECT_EQ(c.Kurzy(), sKurzy);
  // Numbered on from the typed rate, as the form numbers, and the form numbers on after them.
  ASSERT_GT(c.Kurz(c.nCZK, {2026, 12, 16}, "24.3"), 0) << c.t.Messages().toStdString();
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(DISTINCT (s.zlozka, s.rok, s.nazov, s.vytvoril)) || ' ' || "
                                   "string_agg(s.refer, ',' ORDER BY s.cislo_subjektu) FROM ksz.kurzovy_listok k "
                                   "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu"))
                .toString(),
            QStringLiteral("1 00000001,00000002,00000003,00000004,00000005,00000006,00000007"));
  c.t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE refer = '00000007' AND zlozka = 16"));
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);

  c.t.prompter.aMessages.clear();
  EXPECT_TRUE(TCIS_KurzyECB::Importuj(TZdroj::Subor, sSubor, false));
  EXPECT_EQ(c.Spravy().filter(QStringLiteral("kurz už existuje")).size(), 6);
  EXPECT_TRUE(c.Spravy().filter(QStringLiteral("doplnený")).isEmpty());
  EXPECT_EQ(c.Kurzy(), sKurzy);
}

// The three published lists come from the addresses of the settings into the
// program folder's KURZ_ECB, where they stay. A failed download (an error page, a
// status other than 200) imports nothing, also not an earlier copy of the file,
// and leaves no file; it is a warning, and a quiet run says nothing at all.
TEST(CIS_KurzyECB, DownloadsEachListOverVerifiedHttps) {
  TMoneyClient c;
  THttpsServer server;
  TTrustTestCa ca;
  TIniFile ini(c.home.File(QStringLiteral("kolmarx.ini")));
  ini.WriteString(Ini::System, Ini::KurzECBDenny, server.Url() + QStringLiteral("/stats/eurofxref-daily.xml"));
  ini.WriteString(Ini::System, Ini::KurzECB90, server.Url() + QStringLiteral("/stats/eurofxref-hist-90d.xml"));
  ini.WriteString(Ini::System, Ini::KurzECBHistoria, server.Url() + QStringLiteral("/stats/eurofxref-hist.xml"));
  const QByteArray aDen = EcbXml({{"2026-12-15", "USD=1.1741", "CZK=24.301"}});
  const QByteArray aChybovaStranka = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><body>Not "
                                     "Found</body></html>\n";
  // The pages a proxy or a maintenance screen answers with: HTML5 in either case.
  const QByteArray aStranka5 = "<!DOCTYPE html>\n<html lang=\"en\"><body>Service unavailable</body></html>\n";
  const QByteArray aStranka5Male = "<!doctype html>\r\n<html><head><title>Prihlásenie</title></head></html>\r\n";
  struct TPripad {
    const char* sNazov;
    TZdroj zdroj;
    const char* sSubor;
    int nStatus;
    QByteArray aTelo;
    bool bTicho;
    bool bStiahnuty;
    int nPridanych;
  };
  const TPripad aPripady[] = {
      {"daily", TZdroj::Denny, "eurofxref-daily.xml", 200, aDen, false, true, 2},
      {"90 days, quiet", TZdroj::Dni90, "eurofxref-hist-90d.xml", 200, aDvaDni, true, true, 6},
      {"history", TZdroj::Historia, "eurofxref-hist.xml", 200, aDvaDni, false, true, 6},
      {"error page", TZdroj::Historia, "eurofxref-hist.xml", 200, aChybovaStranka, false, false, 0},
      {"error page, quiet", TZdroj::Dni90, "eurofxref-hist-90d.xml", 200, aChybovaStranka, true, false, 0},
      {"not found", TZdroj::Denny, "eurofxref-daily.xml", 404, aDen, false, false, 0},
      {"daily, an HTML5 page", TZdroj::Denny, "eurofxref-daily.xml", 200, aStranka5, false, false, 0},
      {"daily, a page in small letters", TZdroj::Denny, "eurofxref-daily.xml", 200, aStranka5Male, false, false, 0},
  };
  const QString sPriecinok = c.home.File(QStringLiteral("KURZ_ECB/"));
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    const QString sSubor = QString::fromLatin1(p.sSubor);
    server.Route("/stats/" + QByteArray(p.sSubor), p.nStatus, p.aTelo);
    c.t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 16"));
    ASSERT_TRUE(QDir().mkpath(sPriecinok));
    c.Subor(QStringLiteral("KURZ_ECB/") + sSubor, aDen); // a copy of an earlier run
    c.t.prompter.aMessages.clear();

    EXPECT_TRUE(TCIS_KurzyECB::Importuj(p.zdroj, QString(), p.bTicho));
    EXPECT_EQ(c.PocetKurzov(), p.nPridanych);
    EXPECT_EQ(QFile::exists(sPriecinok + sSubor), p.bStiahnuty);
    if (p.bStiahnuty) {
      QFile f(sPriecinok + sSubor);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), p.aTelo);
    }
    const QStringList aSpravy = c.Spravy();
    if (p.bTicho) {
      EXPECT_TRUE(aSpravy.isEmpty()) << aSpravy.join(QLatin1Char('|')).toStdString();
    } else if (p.bStiahnuty) {
      EXPECT_EQ(aSpravy.value(0), QStringLiteral("I:Stiahnutie súboru \"%1\" úspešne vykonané !").arg(sSubor));
      EXPECT_EQ(aSpravy.filter(QStringLiteral("kurz doplnený")).size(), p.nPridanych);
    } else {
      EXPECT_EQ(aSpravy, QStringList{QStringLiteral("W:Stiahnutie súboru \"%1\" nebolo úšpešné !").arg(sSubor)});
    }
  }
  EXPECT_EQ(server.aRequested.size(), std::size(aPripady));
}

// What cannot be read or stored fails the whole run with the import's message and
// writes nothing, not even the good rates before it; a rate typed earlier stays.
TEST(CIS_KurzyECB, BadInputWritesNothing) {
  TMoneyClient c;
  ASSERT_GT(c.Kurz(c.nUSD, {2026, 12, 1}, "1.15"), 0);
  struct TPripad {
    const char* sNazov;
    QByteArray aObsah; // empty: no file at all
    const char* sPricina;
  };
  const TPripad aPripady[] = {
      {"malformed", aDvaDni.left(aDvaDni.size() - 40), "Chyba v súbore na riadku 18, stĺpec "},
      {"empty", QByteArray(" "), "Chyba v súbore na riadku 1, stĺpec "},
      {"rate of zero", EcbXml({{"2026-12-14", "CZK=24.283", "USD=0"}}), "Chyba pri uložení kurzového lístku !"},
      {"negative rate", EcbXml({{"2026-12-14", "CZK=24.283", "HUF=-385.1"}}), "Chyba pri uložení kurzového lístku !"},
      {"rate with a comma", EcbXml({{"2026-12-14", "CZK=24,283"}}), "Kurz \"24,283\" meny CZK k 14.12.2026 nie je číslo !"},
      {"no such day", EcbXml({{"2026-02-30", "CZK=24.283"}}), "Neplatný dátum kurzového lístku \"2026-02-30\""},
      {"no file", QByteArray(), "neexistuje !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    c.t.prompter.aMessages.clear();
    const QString sSubor = p.aObsah.isEmpty() ? c.home.File(QStringLiteral("chyba.xml"))
                                              : c.Subor(QStringLiteral("zly.xml"), p.aObsah);
    EXPECT_FALSE(TCIS_KurzyECB::Importuj(TZdroj::Subor, sSubor, false));
    const QStringList aSpravy = c.Spravy();
    ASSERT_FALSE(aSpravy.isEmpty());
    EXPECT_TRUE(aSpravy.last().startsWith(sChyba)) << aSpravy.last().toStdString();
    EXPECT_TRUE(aSpravy.last().contains(QString::fromUtf8(p.sPricina))) << aSpravy.last().toStdString();
    EXPECT_EQ(c.Kurzy(), QStringLiteral("USD 2026-12-01 1.1500"));
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  }
  c.t.prompter.aMessages.clear();
  EXPECT_FALSE(TCIS_KurzyECB::Importuj(TZdroj::Subor, c.Subor(QStringLiteral("nula.xml"), aPripady[2].aObsah), true));
  EXPECT_EQ(c.Spravy(), QStringList({"F:Kurz je povinný údaj !", sChyba + "Chyba pri uložení kurzového lístku !"}))
      << "a quiet run still reports its failure";
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 16")).toInt(), 1);
}

// Only the central bank's own list is read: a file of the same shape whose root is
// another element or of another namespace, or whose rates belong to another
// vocabulary (also only on a later day, after good rates), fails the whole run and
// writes nothing.
TEST(CIS_KurzyECB, OnlyTheCentralBanksListIsRead) {
  TMoneyClient c;
  ASSERT_GT(c.Kurz(c.nUSD, {2026, 12, 1}, "1.15"), 0);
  const QByteArray aGesmes = "http://www.gesmes.org/xml/2002-08-01";
  const QByteArray aEcb = "http://www.ecb.int/vocabulary/2002-08-01/eurofxref";
  const auto zmen = [](QByteArray a, const QByteArray& aCo, const QByteArray& aNa) { return a.replace(aCo, aNa); };
  struct TPripad {
    const char* sNazov;
    QByteArray aObsah;
    const char* sPricina;
  };
  const TPripad aPripady[] = {
      {"envelope of another namespace", zmen(aDvaDni, aGesmes, "http://www.gesmes.org/xml/2099-01-01"),
       "koreňový prvok \"gesmes:Envelope\" v mennom priestore \"http://www.gesmes.org/xml/2099-01-01\" (riadok 2)"},
      {"another root", zmen(aDvaDni, "gesmes:Envelope", "gesmes:Obalka"),
       "koreňový prvok \"gesmes:Obalka\" v mennom priestore \"http://www.gesmes.org/xml/2002-08-01\" (riadok 2)"},
      {"root without namespaces",
       "<?xml version=\"1.0\"?>\n<Envelope>\n<Cube>\n<Cube time='2026-12-14'><Cube currency='CZK' rate='24.283'/>"
       "</Cube>\n</Cube>\n</Envelope>\n",
       "koreňový prvok \"Envelope\" v mennom priestore \"\" (riadok 2)"},
      {"rates of another vocabulary", zmen(aDvaDni, aEcb, "http://example.org/kurzy"),
       "prvok \"Cube\" v mennom priestore \"http://example.org/kurzy\" (riadok 7)"},
      {"rates of no namespace", zmen(aDvaDni, " xmlns=\"" + aEcb + '"', ""),
       "prvok \"Cube\" v mennom priestore \"\" (riadok 7)"},
      {"one rate of another vocabulary on the second day",
       zmen(aDvaDni, "<Cube currency='CZK' rate='24.301'/>",
            "<Cube xmlns='http://example.org/kurzy' currency='CZK' rate='24.301'/>"),
       "prvok \"Cube\" v mennom priestore \"http://example.org/kurzy\" (riadok 17)"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    c.t.prompter.aMessages.clear();
    const QString sSubor = c.Subor(QStringLiteral("iny.xml"), p.aObsah);
    EXPECT_FALSE(TCIS_KurzyECB::Importuj(TZdroj::Subor, sSubor, false));
    EXPECT_EQ(c.Spravy(), QStringList{sChyba + QStringLiteral("Súbor \"%1\" nie je kurzový lístok ECB: ").arg(sSubor) +
                                      QString::fromUtf8(p.sPricina) + QStringLiteral(" !")});
    EXPECT_EQ(c.Kurzy(), QStringLiteral("USD 2026-12-01 1.1500"));
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  }
  // The central bank's list itself, with the envelope's prefix spelt otherwise.
  c.t.prompter.aMessages.clear();
  EXPECT_TRUE(TCIS_KurzyECB::Importuj(TZdroj::Subor, c.Subor(QStringLiteral("ecb.xml"), zmen(zmen(aDvaDni, "gesmes:", "g:"), "xmlns:gesmes=", "xmlns:g=")),
                                      true));
  EXPECT_EQ(c.PocetKurzov(), 7);
}

// Function 116 of the rate list runs through its dialog: the day's list is
// preselected and the run has messages until the caller asks for a quiet one; the
// function log is then shown only when something went wrong.
TEST(CIS_KurzyECB, FunctionOfTheRateListReadsItsDialog) {
  TMoneyClient c;
  std::unique_ptr<TSYS_PrehladGridForm> p;
  ASSERT_TRUE(CreateFunkcia(15, TCIS_KurzPrehlad::nFunkciaImportECB, p, 16)) << c.t.Messages().toStdString();
  auto* pDialog = dynamic_cast<TFNC_ImportKurzuECBForm*>(p->frmParam.get());
  ASSERT_NE(pDialog, nullptr);
  ASSERT_TRUE(pDialog->FInit({}));
  EXPECT_TRUE(pDialog->rbAktualny->isChecked());
  EXPECT_FALSE(pDialog->BezSpravy());
  EXPECT_EQ(pDialog->Zdroj(), TZdroj::Denny);

  pDialog->rbSubor->setChecked(true);
  pDialog->edtSubor->setText(QStringLiteral("  ") + c.Subor(QStringLiteral("kurzy.xml"), aDvaDni) + QStringLiteral("  "));
  EXPECT_TRUE(p->FOstatne()) << c.t.Messages().toStdString();
  EXPECT_TRUE(pDialog->bShowNoError);
  EXPECT_EQ(c.PocetKurzov(), 6);

  c.t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 16"));
  c.t.prompter.aMessages.clear();
  pDialog->tblParams.FieldByName(QStringLiteral("BEZ_SPRAVY")).SetAsBoolean(true);
  EXPECT_TRUE(p->FOstatne());
  EXPECT_FALSE(pDialog->bShowNoError);
  EXPECT_TRUE(c.Spravy().isEmpty());
  EXPECT_EQ(c.PocetKurzov(), 6);
  EXPECT_TRUE(FreeFunkcia(p));
}

// The import run as the user starts it from the rate list, its dialog filled in and
// confirmed: the end is said once, as a message, and the log that follows it holds
// the run's own messages under the title of information; a list of another bank
// ends with errors under the title of errors.
TEST(CIS_KurzyECB, RunFromTheRateListEndsOnceWithItsLog) {
  TMoneyClient c;
  TFunctionLog log([&] { return int(c.t.prompter.aMessages.size()); });
  const QString sDobry = c.Subor(QStringLiteral("kurzy.xml"), EcbXml({{"2026-12-14", "USD=1.1725", "JPY=182.51"}}));
  QByteArray aIny = EcbXml({{"2026-12-14", "USD=1.1725"}});
  const QString sIny = c.Subor(QStringLiteral("iny.xml"), aIny.replace("http://www.gesmes.org/xml/2002-08-01", "urn:iny"));
  struct TPripad {
    const char* sNazov;
    QString sSubor;
    QStringList aSpravy, aLog;
    const char* sTitul;
  };
  const TPripad aPripady[] = {
      {"the central bank's list", sDobry, {QStringLiteral("I:Funkcia bola úspešne dokončená !")},
       {QStringLiteral("Informácia|USD - kurz doplnený !"), QStringLiteral("Upozornenie|JPY - mena nie je evidovaná !")},
       "Informačné správy pri vykonaní funkcie"},
      {"another list", sIny, {QStringLiteral("F:Funkcia bola ukončená s chybami !")},
       {QStringLiteral("Chyba|Chyba pri importe kurzového lístku, chybové hlásenie:   Súbor \"") + sIny +
        QStringLiteral("\" nie je kurzový lístok ECB: koreňový prvok \"gesmes:Envelope\" v mennom priestore \"urn:iny\" "
                       "(riadok 2) !")},
       "Chybové správy pri vykonaní funkcie"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    c.t.prompter.aMessages.clear();
    log.aLogs.clear();
    log.aMessagesAtLog.clear();
    TSYS_FunkciaRun run;
    run.nTrieda = 15;
    run.nFunkcia = TCIS_KurzPrehlad::nFunkciaImportECB;
    run.nZlozka = 16;
    run.sNazov = QStringLiteral("Import kurzového lístku");
    run.fSubjekty = [] { return QList<int>{0}; };
    OnModalWindow([&](QWidget* pOkno) {
      auto* pDialog = qobject_cast<TFNC_ImportKurzuECBForm*>(pOkno);
      ASSERT_NE(pDialog, nullptr);
      pDialog->rbSubor->setChecked(true);
      pDialog->edtSubor->setText(p.sSubor);
      pDialog->btnOK->click();
    });
    EXPECT_TRUE(run.Run());
    EXPECT_EQ(c.Spravy(), p.aSpravy);
    ASSERT_EQ(log.aLogs.size(), 1);
    EXPECT_EQ(log.aLogs[0], p.aLog);
    EXPECT_EQ(log.aMessagesAtLog[0], 1) << "after the end message";
    EXPECT_EQ(log.logForm.windowTitle(), QString::fromUtf8(p.sTitul));
  }
  EXPECT_EQ(c.Kurzy(), QStringLiteral("USD 2026-12-14 1.1725"));
}
