/*
 * Saves a partner with a VAT number, opens the VIES check on it and compares the messages, the
 * stored state and the bytes of the request with what is expected. A local HTTPS server plays the
 * VIES: Vysledok and Chyba build the body of an answer, Odpoved puts the SOAP envelope round it,
 * and each case gets a path of its own on the server. The second test ends at the dialog's FInit,
 * which refuses the selection, so it needs no server.
 */
#include "PartnerClient.h"
#include "support/QStringPrint.h"
#include "codelists/partners/CIS_ObparPrehlad.h"
#include "codelists/partners/CIS_ViesKontrola.h"
#include "support/TestHttpsServer.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// sTelo goes in without escaping, so it must already be well-formed XML.
QByteArray Odpoved(const char* sTelo) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                    "<env:Header/><env:Body>") +
         sTelo + "</env:Body></env:Envelope>";
}

// sMenoAdresa is markup, not text: an empty string leaves the name and address elements out
// altogether instead of sending them empty. The country and number in the answer are fixed,
// whatever was asked.
QByteArray Vysledok(const char* sValid, const char* sMenoAdresa) {
  return Odpoved((QByteArray("<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                             "<ns2:countryCode>SK</ns2:countryCode><ns2:vatNumber>2020123456</ns2:vatNumber>"
                             "<ns2:requestDate>2026-12-16+01:00</ns2:requestDate><ns2:valid>") +
                  sValid + "</ns2:valid>" + sMenoAdresa + "</ns2:checkVatResponse>")
                     .constData());
}

// The fault text decides the message: INVALID_INPUT is turned into a sentence about the format,
// while MS_UNAVAILABLE is shown to the user as it came.
QByteArray Chyba(const char* sText) {
  return Odpoved((QByteArray("<env:Fault><faultcode>env:Server</faultcode><faultstring>") + sText +
                  "</faultstring></env:Fault>")
                     .constData());
}

} // namespace

// The VIES answers valid, invalid, a fault and something that is not XML: each
// gives its messages; the first two store the result dated today, the others
// nothing. The request is the checkVat document of the country code as typed and
// the number without blanks.
TEST(CIS_ViesKontrola, AnswersAndTheRequestSent) {
  TTrustTestCa ca;
  THttpsServer server;
  server.sContentType = "text/xml; charset=utf-8";
  struct TPripad {
    const char* sIcdph;
    int nStatus;
    QByteArray aOdpoved;
    const char* sStav;          // "platne/date set?" of the VAT pair afterwards
    QStringList aSpravy;        // the messages after the three opening ones
  } aPripady[] = {
      {"SK 2020 123456", 200,
       Vysledok("true", "<ns2:name>Stavebniny Horák, s.r.o.</ns2:name><ns2:address>Hlavná 12\n01001 Žilina</ns2:address>"), "A+",
       {QStringLiteral("IČ DPH je platné."), QStringLiteral("Názov organizácie zo systému VIES: Stavebniny Horák, s.r.o."),
        QStringLiteral("Adresa zo systému VIES: Hlavná 12\n01001 Žilina"),
        QStringLiteral("Kontrola platiteľa DPH bola úspešne vykonaná !")}},
      {"sk2020123456", 200, Vysledok("true", ""), "A+",
       {QStringLiteral("IČ DPH je platné."), QStringLiteral("Názov organizácie zo systému VIES: "),
        QStringLiteral("Adresa zo systému VIES: "), QStringLiteral("Kontrola platiteľa DPH bola úspešne vykonaná !")}},
      {"SK2020123456", 200, Vysledok("false", ""), "N+",
       {QStringLiteral("IČ DPH je neplatné."), QStringLiteral("Kontrola platiteľa DPH bola úspešne vykonaná !")}},
      {"SK2020123456", 500, Chyba("INVALID_INPUT"), "N-",
       {QStringLiteral("Nesprávny vstupný formát IČ DPH pre systém VIES !"),
        QStringLiteral("Kontrola platiteľa DPH nebola úspešná !")}},
      {"SK2020123456", 500, Chyba("MS_UNAVAILABLE"), "N-",
       {QStringLiteral("MS_UNAVAILABLE"), QStringLiteral("Kontrola platiteľa DPH nebola úspešná !")}},
      {"SK2020123456", 200, "Service Unavailable", "N-", {}},
  };
  // Counts the cases begun. The trace takes it before the increment and the path after it, so
  // trace 0 belongs to /vies1.
  int i = 0;
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(i);
    // A new client for each case: all of them use the code 00001, and the query for the date below
    // has no WHERE, so it relies on this partner being the only one.
    TPartnerClient c;
    const int n = c.Partner(QStringLiteral("00001"), QStringLiteral("Horák"), {{QStringLiteral("icdph"), QString::fromUtf8(k.sIcdph)}});
    ASSERT_GT(n, 0);
    const QByteArray sCesta = "/vies" + QByteArray::number(++i);
    server.Route(sCesta, k.nStatus, k.aOdpoved);
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    ASSERT_TRUE(CreateFunkcia(11, TCIS_ObparPrehlad::nFunkciaVies, prehlad, 11));
    ASSERT_TRUE(prehlad->frmParam->FInit({n})) << c.t.Messages().toStdString();
    // The selection is set by hand because the check is called directly; the count has to agree
    // with the list.
    prehlad->aSubjekty = {n};
    prehlad->nPocetSub = 1;
    // Drops whatever saving the partner and opening the dialog reported, so that a[0] below is the
    // first message of the check itself.
    c.t.prompter.aMessages.clear();
    TCIS_ViesKontrola::FKontrolaPlatDPHVies(*prehlad, server.Url() + QString::fromLatin1(sCesta));
    EXPECT_TRUE(prehlad->frmParam->bShowNoError);
    const QStringList a = c.Spravy();
    ASSERT_GE(a.size(), 3);
    EXPECT_EQ(a.mid(0, 3), (QStringList{QStringLiteral("Zahájenie kontroly platiteľa DPH ..."), QStringLiteral("Názov organizácie: Horák"),
                                        QStringLiteral("IČ DPH organizácie: ") + QString::fromUtf8(k.sIcdph)}));
    if (k.aSpravy.isEmpty()) { // not XML: the reader's reason, then the end
      // Must stop the test here when it fails, because a[3] and a[4] are read next. Only the start
      // of a[3] is compared, as the line number and the reason come from the XML reader.
      ASSERT_EQ(a.size(), 5);
      EXPECT_TRUE(a[3].startsWith(QStringLiteral("Chyba v odpovedi systému VIES na riadku "))) << a[3].toStdString();
      EXPECT_EQ(a[4], QStringLiteral("Kontrola platiteľa DPH nebola úspešná !"));
    } else {
      EXPECT_EQ(a.mid(3), k.aSpravy);
    }
    // Stav returns both pairs, such as "A+/N-", and the first two characters are the VAT pair.
    // "N-" is also what a partner has before any check, so after a fault it shows that nothing was
    // stored.
    EXPECT_EQ(c.Stav(n).left(2), QString::fromLatin1(k.sStav));
    if (k.sStav[1] == '+') {
      EXPECT_EQ(c.Owner(QStringLiteral("SELECT icdph_datum_kontroly::date FROM ksz.obchodni_partneri")).toDate(),
                QDate::currentDate());
    }
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
    // The server lives through all the cases, so its list grows by exactly one request per case:
    // after the third case it holds three. A repeated or missing call would break the count.
    ASSERT_EQ(server.aRequests.size(), i);
    const QByteArray aPoziadavka = server.aRequests.last();
    EXPECT_TRUE(aPoziadavka.startsWith("POST " + sCesta + " HTTP/1.1\r\n"));
    // HTTP header names do not depend on case, so the request is lowered before the search and the
    // spelling used by the client does not matter.
    EXPECT_TRUE(aPoziadavka.toLower().contains("\r\nsoapaction: \"\"\r\n"));
    EXPECT_TRUE(aPoziadavka.toLower().contains("\r\ncontent-type: text/xml; charset=utf-8\r\n"));
    // The body starts after the empty line that ends the headers; the 4 skips its two CR LF pairs.
    const QByteArray aTelo = aPoziadavka.mid(aPoziadavka.indexOf("\r\n\r\n") + 4);
    // The country as typed, so "sk2020123456" must send "sk" and not "SK".
    const QByteArray sKrajina = QByteArray(k.sIcdph).left(2);
    EXPECT_EQ(aTelo, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
                     "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                     "xmlns:urn=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\"><soapenv:Header/><soapenv:Body>"
                     "<urn:checkVat><urn:countryCode>" + sKrajina + "</urn:countryCode><urn:vatNumber>2020123456"
                     "</urn:vatNumber></urn:checkVat></soapenv:Body></soapenv:Envelope>\n");
    EXPECT_TRUE(FreeFunkcia(prehlad));
  }
}

// The dialog refuses two marked partners and one without a VAT number, before any call.
TEST(CIS_ViesKontrola, DialogRefusals) {
  TPartnerClient c;
  const int nA = c.Partner(QStringLiteral("00001"), QStringLiteral("A"), {{QStringLiteral("icdph"), QStringLiteral("SK2020123456")}});
  // Two blanks instead of an empty text: a number made of blanks only has to count as not filled
  // in.
  const int nB = c.Partner(QStringLiteral("00002"), QStringLiteral("B"), {{QStringLiteral("icdph"), QStringLiteral("  ")}});
  ASSERT_TRUE(nA > 0 && nB > 0);
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  ASSERT_TRUE(CreateFunkcia(11, TCIS_ObparPrehlad::nFunkciaVies, prehlad, 11));
  EXPECT_EQ(prehlad->frmParam->btnCancel->text(), QStringLiteral("Skonči"));
  // An empty selection gets the same refusal as two partners, since exactly one must be marked.
  // The last case has one partner and so reaches the check of the VAT number.
  for (const auto& [aZaznamy, sSprava] :
       {std::pair{QList<int>{nA, nB}, "Označený musí byť práve jeden záznam !"}, std::pair{QList<int>{}, "Označený musí byť práve jeden záznam !"},
        std::pair{QList<int>{nB}, "Označený obchodný partner nemá vyplnené IČ DPH !"}}) {
    c.t.prompter.aMessages.clear();
    EXPECT_FALSE(prehlad->frmParam->FInit(aZaznamy));
    EXPECT_EQ(c.Spravy(), QStringList{QString::fromUtf8(sSprava)});
  }
  EXPECT_TRUE(FreeFunkcia(prehlad));
}
