/*
 * Feeds damaged XML to the partner import, the two VAT lists and the VIES answer parser, and
 * compares the complete error text of each. The readers report differently: the import through
 * prompter messages, the others by throwing EKolmar. A callback in each table row therefore
 * reduces both to one string. The loop writes the row's file, runs the callback and builds the
 * expected text from place, line, column and description.
 */
#include "PartnerClient.h"
#include "codelists/partners/CIS_CheckVatPort.h"
#include "codelists/partners/CIS_PartnerVymena.h"
#include "codelists/partners/CIS_ZoznamDPHKontrola.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// WriteOnly truncates, so a path can be reused by the next case. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void Zapis(const QString& sSubor, const QByteArray& a) {
  QFile f(sSubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(a);
}

// The text of the failure fCitaj raised; empty when it raised none.
QString Chyba(const std::function<void()>& fCitaj) {
  // Other exception types pass through and fail the test. A reader that raises nothing yields an
  // empty string, which can't match an expected message.
  try {
    fCitaj();
  } catch (const EKolmar& e) {
    return e.Text();
  }
  return QString();
}

} // namespace

// Every reader of an XML file of the partners tells a damaged file in Slovak, with
// the line and column where the damage is and what is wrong there, the reader's
// English text left out, and names the file: the partner import (also of a file of
// 0 bytes), the VAT-payer lists (their date and their items) and the answer of the
// VIES service.
TEST(CIS_PartnerXml, DamagedFilesAreToldWithLineAndColumn) {
  TPartnerClient c;
  TTempHome home;
  // Opening a file for writing doesn't create its folder, so the lists' folder must exist before
  // the first case.
  ASSERT_TRUE(QDir().mkpath(TCIS_ZoznamDPHKontrola::Priecinok()));
  const QString sImport = home.File(QStringLiteral("partneri.xml"));
  const QString sZoznam = TCIS_ZoznamDPHKontrola::Priecinok() + TCIS_ZoznamDPHKontrola::Platitelia().sSubor;
  const QString sUcty = TCIS_ZoznamDPHKontrola::Priecinok() + TCIS_ZoznamDPHKontrola::Ucty().sSubor;
  struct TPripad {
    const char* sNazov;
    // Also decides whether the expected text ends with the file's name.
    QString sSubor; // empty: read from memory
    QByteArray aObsah;
    std::function<QString(const QByteArray&)> fCitaj; // the failure's text
    QString sKde;
    int nRiadok, nStlpec;
    const char* sPopis;
  };
  // Ignores the bytes passed in, because the loop has already written them to sImport. The last
  // message is the general failure, and the one before it carries the detail. Using value() gives
  // an empty string instead of an invalid access when there are too few messages.
  const auto import = [&](const QByteArray&) {
    c.t.prompter.aMessages.clear();
    TCIS_PartnerVymena::Import(sImport, true);
    const QStringList a = c.Spravy();
    EXPECT_EQ(a.value(a.size() - 1), QStringLiteral("Import obchodných partnerov nebol úspešný !"));
    return a.value(a.size() - 2);
  };
  const TPripad aPripady[] = {
      {"partner import", sImport,
       "<?xml version=\"1.0\"?>\n<KOLMARX>\n<PARTNERI><ORG><NAZOV>Horák</NAZOV></ORGX>\n</PARTNERI></KOLMARX>\n",
       import, QStringLiteral("v súbore"), 3, 42, "koncová značka nezodpovedá začiatočnej"},
      {"partner file of 0 bytes", sImport, "", import, QStringLiteral("v súbore"), 1, 0, "súbor je prázdny"},
      {"date of the VAT-payer list", sZoznam,
       "<?xml version=\"1.0\"?>\r\n<ZoznamSubjektovRegistrovanychkDPH>\r\n"
       "<DatumAktualizacieZoznamu>17122026</Datum>\r\n<DS_DPHS></DS_DPHS></ZoznamSubjektovRegistrovanychkDPH>\r\n",
       [](const QByteArray&) { return Chyba([] { TCIS_ZoznamDPHKontrola::Platitelia().DatumZoznamu(); }); },
       QStringLiteral("v súbore"), 3, 42, "koncová značka nezodpovedá začiatočnej"},
      {"items of the VAT-payer list", sZoznam,
       "<?xml version=\"1.0\"?>\r\n<ZoznamSubjektovRegistrovanychkDPH>\r\n<DS_DPHS>\r\n"
       "<ITEM><IC_DPH>SK2020123456</IC_DPH></ITEM>\r\n<ITEM><IC_DPH>SK2020654321</IC_DPH>\r\n"
       "</DS_DPHS></ZoznamSubjektovRegistrovanychkDPH>\r\n",
       [&](const QByteArray&) { return Chyba([&] { TCIS_ZoznamDPHKontrola::Platitelia().Citaj(sZoznam); }); },
       QStringLiteral("v súbore"), 6, 10, "koncová značka nezodpovedá začiatočnej"},
      {"items of the accounts list", sUcty,
       "<?xml version=\"1.0\"?>\n<ZoznamPlatitDPHIBAN><DS_DPH_IBAN>\n<ITEM><IC_DPH>SK2020123456</IC_DPH>"
       "<IBAN>SK31 1200 & 0000</IBAN></ITEM>\n</DS_DPH_IBAN></ZoznamPlatitDPHIBAN>\n",
       [&](const QByteArray&) { return Chyba([&] { TCIS_ZoznamDPHKontrola::Ucty().Citaj(sUcty); }); },
       QStringLiteral("v súbore"), 3, 53, "neočakávaný znak alebo text"},
      {"answer of VIES", QString(),
       "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">\n<env:Body>\n"
       "<checkVatResponse xmlns=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">\n<valid>true</valid>\n",
       [](const QByteArray& a) { return Chyba([&] { TCIS_CheckVatPort::Odpoved(a); }); },
       QStringLiteral("v odpovedi systému VIES"), 5, 0, "dokument sa končí predčasne, niektorý prvok nie je uzavretý"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    // Written inside the loop because cases share paths: both import cases use sImport and two
    // list cases use sZoznam.
    if (!p.sSubor.isEmpty())
      Zapis(p.sSubor, p.aObsah);
    const QString sChyba = p.fCitaj(p.aObsah);
    QString sOcakavana = QStringLiteral("Chyba %1 na riadku %2, stĺpec %3: %4")
                             .arg(p.sKde)
                             .arg(p.nRiadok)
                             .arg(p.nStlpec)
                             .arg(QString::fromUtf8(p.sPopis));
    // The VIES answer comes from memory, so its text ends after the description.
    if (!p.sSubor.isEmpty())
      sOcakavana += QStringLiteral("\r\rSúbor: \"%1\"").arg(p.sSubor);
    EXPECT_EQ(sChyba, sOcakavana);
  }
  // Neither of the two import cases may have stored a partner.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri")).toInt(), 0);
}
