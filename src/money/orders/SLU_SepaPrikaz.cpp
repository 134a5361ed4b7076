/*
 * Turns one payment order into a SEPA credit transfer file. ExportSEPA is the way in: the
 * constructor derives the texts, with one TTransakcia per payee row, Skontroluj tests those
 * derived values, and only then is the XML built and handed over with the schema for writing. The
 * checks come after the derivation because folding and joining change lengths, so what is measured
 * is what gets written. Failures travel as exceptions up to ExportSEPA, which reports them and
 * returns false. The order is held by reference and must outlive the object.
 */
#include "money/orders/SLU_SepaPrikaz.h"

#include "money/orders/SLU_KontrolaPrikazu.h"
#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_SepaXml.h"
#include "money/orders/SLU_ZdrojeExportu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/files/SYS_XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString sNamespace = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
// Built from sNamespace during static initialisation, so it must stay below it. The value is a
// pair, the namespace and the schema's file name, parted by a blank.
const QString sSchemaLocation = sNamespace + QStringLiteral(" pain.001.001.03.xsd");
const QString sSchema = QStringLiteral(":/kolmarx/xsd/pain.001.001.03.xsd");

// The lengths the schema allows: identifications (Max35Text), names and the
// remittance text (Max140Text; a payee's name is cut to 70 as SEPA wants it).
constexpr int nMaxId = 35;
constexpr int nMaxText = 140;
constexpr int nMaxNazovPrijemcu = 70;

// A name or the remittance text: folded to US-ASCII, without "<" and ">" and
// without the control characters that would break a line or the XML.
QString Zloz(const QString& sText) {
  // Folding goes first, so the filter also sees the characters that folding yields.
  QString s = StrToAscii(sText);
  s.removeIf([](QChar c) { return c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() < 0x20 || c.unicode() == 0x7f; });
  return s;
}

bool JeBic(const QString& s) {
  // Six letters, two characters of location, then an optional branch of three, so 8 or 11 in all.
  // "AAAASKBX" passes; a 0 or 1 in seventh place or the letter O in eighth does not.
  static const QRegularExpression re(QStringLiteral("^[A-Z]{6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})?$"));
  return re.match(s).hasMatch();
}

bool JeIban(const QString& s) {
  // Two letters, two digits and 1 to 30 further characters, so 5 to 34 in all; blanks between
  // groups fail. This tests the shape, the check digits are not computed.
  static const QRegularExpression re(QStringLiteral("^[A-Z]{2}[0-9]{2}[a-zA-Z0-9]{1,30}$"));
  return re.match(s).hasMatch();
}

// The text of every check: the failure, prefixed by the row where it is one.
void Over(bool bPlati, const QString& sChyba) {
  // The caller builds sChyba before the test, so the text is composed for values that pass too.
  if (!bPlati)
    throw EKolmar(sChyba);
}

void OverRiadok(bool bPlati, int nRiadok, const QString& sChyba) {
  Over(bPlati, QStringLiteral("Riadok č. %1: ").arg(nRiadok) + sChyba);
}

QString Bic(const QString& sKto, const QString& sBic) {
  return QStringLiteral("BIC %1 \"%2\" nie je platný, musí mať 8 alebo 11 znakov (ISO 9362) !").arg(sKto, sBic);
}

QString Iban(const QString& sKto, const QString& sIban) {
  return QStringLiteral("IBAN %1 \"%2\" nemá tvar podľa ISO 13616 !").arg(sKto, sIban);
}

QString Identifikacia(const QString& sPole, const QString& sHodnota) {
  return QStringLiteral("identifikácia %1 \"%2\" je dlhšia ako %3 znakov !").arg(sPole, sHodnota).arg(nMaxId);
}

bool MaDlzku(const QString& s, int nMax) { return !s.isEmpty() && s.size() <= nMax; }

QByteArray Schema() {
  QFile f(sSchema);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Schéma XSD \"%1\" sa nedá načítať !").arg(sSchema));
  return f.readAll();
}

} // namespace

bool TSLU_SepaPrikaz::ExportSEPA(const TSLU_PrikazData& prikaz, const QString& sPriecinok, int nOznacenie,
                                 const TSLU_ZdrojeExportu& zdroje) {
  try {
    const TSLU_SepaPrikaz sepa(prikaz, nOznacenie, zdroje);
    sepa.Skontroluj();
    // Comes after the checks, since the name is made of the bank code and the issue date they
    // cover.
    QString sSubor = sepa.Subor(sPriecinok);
    // Both arguments are complete before the call, so an exception from Xml or Schema leaves the
    // folder untouched.
    WriteValidXmlFile(sSubor, sepa.Xml(), Schema());
    SYS_Error->SetWarning(QStringLiteral("V programe banky ") + prikaz.sKodBanky +
                          QStringLiteral(" treba importovať súbor\r[") + sSubor + QLatin1Char(']'));
    return true;
  } catch (...) {
    // Whatever was thrown above ends here as a reported failure; current_exception gives it only
    // inside the handler.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// Runs on unchecked data: an invalid date merely gives an empty text here and is refused later by
// Skontroluj. The clock is read once into dT0, so MsgId and CreDtTm show the same moment.
TSLU_SepaPrikaz::TSLU_SepaPrikaz(const TSLU_PrikazData& prikaz_, int nOznacenie, const TSLU_ZdrojeExportu& zdroje)
    : prikaz(prikaz_), dT0(zdroje.fnCas()), sNazovFirmy(Zloz(prikaz_.sFirmaNazov)),
      sPmtInfId(prikaz_.dVystavenia.toString(QStringLiteral("yyyyMMdd")) + prikaz_.sRefer),
      sCtrlSum(CurrToStrDot(prikaz_.nSumaCelkom, 2)) {
  for (qsizetype i = 0; i < prikaz.aRiadky.size(); ++i)
    aTransakcie.append(Transakcia(prikaz.aRiadky[i], static_cast<int>(i) + 1, nOznacenie, zdroje));
}

TSLU_SepaPrikaz::TTransakcia TSLU_SepaPrikaz::Transakcia(const TSLU_PrikazRiadok& r, int nPoradie, int nOznacenie,
                                                         const TSLU_ZdrojeExportu& zdroje) const {
  TTransakcia t;
  t.nRiadok = r.nRiadok;
  // 4 + 15 + 6 = 25 characters, e.g. MCCT240305143015123000007 for the seventh row. Several rows
  // can fall into the same millisecond; the position keeps them apart.
  t.sInstrId = QStringLiteral("MCCT") + zdroje.fnCas().toString(QStringLiteral("yyMMddHHmmsszzz")) +
               QStringLiteral("%1").arg(nPoradie, 6, 10, QLatin1Char('0'));
  // With VS 2024001, SS 55 and KS 0308 the combined form is /VS2024001/SS55/KS0308; an empty
  // symbol leaves its tag standing. Any nOznacenie other than nLenVS gives this form.
  t.sEndToEndId = nOznacenie == nLenVS ? r.sVarsym
                                       : QStringLiteral("/VS") + r.sVarsym + QStringLiteral("/SS") + r.sSpecsym +
                                             QStringLiteral("/KS") + r.sKonsym;
  t.nSuma = r.nSuma;
  t.sBic = r.sSwiftPrijemcu;
  // Cut after folding, because dropped characters change the length, and trimmed after the cut, so
  // that a blank in the last place does not end the name.
  t.sNazov = Zloz(r.sNazovPrijemcu.isEmpty() ? QStringLiteral("nezadaný") : r.sNazovPrijemcu)
                 .left(nMaxNazovPrijemcu)
                 .trimmed();
  t.sIban = r.sIBANPrijemcu;
  // Without a description the payee gets the symbol and the due date, such as "2024001
  // 15.03.2024". Unlike the name, this text is not cut: over 140 characters the row is refused.
  t.sUstrd = Zloz(r.sPopis.isEmpty()
                      ? r.sVarsym + QLatin1Char(' ') + prikaz.dSplatnosti.toString(QStringLiteral("dd.MM.yyyy"))
                      : r.sPopis);
  return t;
}

QString TSLU_SepaPrikaz::Subor(const QString& sPriecinok) const {
  // Bank code 1234 and an issue date of 5 March give SEPA_1234_0503.xml; another export for the
  // same bank, day and month has the same name.
  return QDir(sPriecinok).filePath(QStringLiteral("SEPA_") + prikaz.sKodBanky + QLatin1Char('_') +
                                   prikaz.dVystavenia.toString(QStringLiteral("ddMM")) + QStringLiteral(".xml"));
}

void TSLU_SepaPrikaz::Skontroluj() const {
  TSLU_KontrolaPrikazu::MenaEUR(prikaz.sMena);
  TSLU_KontrolaPrikazu::KodBanky(prikaz.sKodBanky);
  Over(prikaz.dVystavenia.isValid(), QStringLiteral("Dátum vystavenia príkazu je povinný údaj !"));
  Over(prikaz.dSplatnosti.isValid(), QStringLiteral("Dátum splatnosti príkazu je povinný údaj !"));
  Over(JeBic(prikaz.sSwift), Bic(QStringLiteral("banky príkazu"), prikaz.sSwift));
  Over(JeIban(prikaz.sIBAN), Iban(QStringLiteral("príkazu"), prikaz.sIBAN));
  // The date takes 8 of the 35 characters, which leaves 27 for the order's number.
  Over(sPmtInfId.size() <= nMaxId,
       QStringLiteral("Číslo príkazu \"%1\" je príliš dlhé: identifikácia platby \"%2\" (dátum vystavenia a "
                      "číslo príkazu) môže mať najviac %3 znakov !")
           .arg(prikaz.sRefer, sPmtInfId)
           .arg(nMaxId));
  Over(MaDlzku(sNazovFirmy, nMaxText), QStringLiteral("Názov firmy musí mať 1 až %1 znakov !").arg(nMaxText));
  Over(!aTransakcie.isEmpty(), QStringLiteral("Príkaz nemá žiadny riadok !"));
  // The first bad row ends the export, since a failed check throws.
  for (const TTransakcia& t : aTransakcie)
    SkontrolujTransakciu(t);
}

void TSLU_SepaPrikaz::SkontrolujTransakciu(const TTransakcia& t) {
  TSLU_KontrolaPrikazu::Suma(t.nSuma, t.nRiadok);
  OverRiadok(JeBic(t.sBic), t.nRiadok, Bic(QStringLiteral("banky príjemcu"), t.sBic));
  OverRiadok(JeIban(t.sIban), t.nRiadok, Iban(QStringLiteral("príjemcu"), t.sIban));
  OverRiadok(t.sInstrId.size() <= nMaxId, t.nRiadok, Identifikacia(QStringLiteral("inštrukcie"), t.sInstrId));
  // Only the form with the symbol alone can be empty, as the combined one has its tags in any
  // case; hence the two messages.
  OverRiadok(MaDlzku(t.sEndToEndId, nMaxId), t.nRiadok,
             t.sEndToEndId.isEmpty() ? QStringLiteral("variabilný symbol je povinný údaj !")
                                     : Identifikacia(QStringLiteral("platby"), t.sEndToEndId));
  // The name was already cut to 70, so what fails here is an empty one, such as a name of blanks
  // only.
  OverRiadok(MaDlzku(t.sNazov, nMaxNazovPrijemcu), t.nRiadok,
             QStringLiteral("názov príjemcu musí mať 1 až %1 znakov !").arg(nMaxNazovPrijemcu));
  OverRiadok(MaDlzku(t.sUstrd, nMaxText), t.nRiadok,
             QStringLiteral("popis platby musí mať 1 až %1 znakov !").arg(nMaxText));
}

QByteArray TSLU_SepaPrikaz::Xml() const {
  TSLU_SepaXml xml(QStringLiteral("Document"), sNamespace, sSchemaLocation);
  // Neither this element nor the root is closed here; Bajty closes both.
  xml.Otvor(QStringLiteral("CstmrCdtTrfInitn"));
  ZapisHlavicku(xml);
  ZapisPlatbu(xml);
  return xml.Bajty();
}

// The order of the calls here and in ZapisPlatbu is the schema's sequence; elements swapped would
// fail the validation.
void TSLU_SepaPrikaz::ZapisHlavicku(TSLU_SepaXml& xml) const {
  xml.Otvor(QStringLiteral("GrpHdr"));
  xml.Hodnota({QStringLiteral("MsgId")}, QStringLiteral("MCCT") + dT0.toString(QStringLiteral("yyyyMMddHHmmss")));
  xml.Hodnota({QStringLiteral("CreDtTm")}, dT0.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
  xml.Hodnota({QStringLiteral("NbOfTxs")}, QString::number(aTransakcie.size()));
  // The order's own total, not a sum formed here, so it has to agree with the rows.
  xml.Hodnota({QStringLiteral("CtrlSum")}, sCtrlSum);
  xml.Hodnota({QStringLiteral("InitgPty"), QStringLiteral("Nm")}, sNazovFirmy);
  xml.Zatvor();
}

void TSLU_SepaPrikaz::ZapisPlatbu(TSLU_SepaXml& xml) const {
  xml.Otvor(QStringLiteral("PmtInf"));
  xml.Hodnota({QStringLiteral("PmtInfId")}, sPmtInfId);
  xml.Hodnota({QStringLiteral("PmtMtd")}, QStringLiteral("TRF"));
  // With false the bank is asked to book each transaction singly, not the batch as one entry.
  xml.Hodnota({QStringLiteral("BtchBookg")}, QStringLiteral("false"));
  // The same count and total as in GrpHdr, because the file has a single PmtInf block.
  xml.Hodnota({QStringLiteral("NbOfTxs")}, QString::number(aTransakcie.size()));
  xml.Hodnota({QStringLiteral("CtrlSum")}, sCtrlSum);
  xml.Hodnota({QStringLiteral("PmtTpInf"), QStringLiteral("SvcLvl"), QStringLiteral("Cd")}, QStringLiteral("SEPA"));
  xml.Hodnota({QStringLiteral("ReqdExctnDt")}, prikaz.dSplatnosti.toString(QStringLiteral("yyyy-MM-dd")));
  ZapisPlatitela(xml);
  for (const TTransakcia& t : aTransakcie)
    ZapisTransakciu(xml, t);
  xml.Zatvor();
}

void TSLU_SepaPrikaz::ZapisPlatitela(TSLU_SepaXml& xml) const {
  xml.Hodnota({QStringLiteral("Dbtr"), QStringLiteral("Nm")}, sNazovFirmy);
  xml.Hodnota({QStringLiteral("DbtrAcct"), QStringLiteral("Id"), QStringLiteral("IBAN")}, prikaz.sIBAN);
  xml.Hodnota({QStringLiteral("DbtrAgt"), QStringLiteral("FinInstnId"), QStringLiteral("BIC")}, prikaz.sSwift);
}

void TSLU_SepaPrikaz::ZapisTransakciu(TSLU_SepaXml& xml, const TTransakcia& t) {
  xml.Otvor(QStringLiteral("CdtTrfTxInf"));
  // PmtId holds two values, so it is opened by hand; two Hodnota calls with PmtId in the path
  // would write two PmtId elements.
  xml.Otvor(QStringLiteral("PmtId"));
  xml.Hodnota({QStringLiteral("InstrId")}, t.sInstrId);
  xml.Hodnota({QStringLiteral("EndToEndId")}, t.sEndToEndId);
  xml.Zatvor();
  xml.Otvor(QStringLiteral("Amt"));
  // The currency is a constant because Skontroluj has already put the order's currency through
  // MenaEUR.
  xml.Suma(QStringLiteral("InstdAmt"), QStringLiteral("EUR"), CurrToStrDot(t.nSuma, 2));
  xml.Zatvor();
  xml.Hodnota({QStringLiteral("ChrgBr")}, QStringLiteral("SLEV"));
  xml.Hodnota({QStringLiteral("CdtrAgt"), QStringLiteral("FinInstnId"), QStringLiteral("BIC")}, t.sBic);
  xml.Hodnota({QStringLiteral("Cdtr"), QStringLiteral("Nm")}, t.sNazov);
  xml.Hodnota({QStringLiteral("CdtrAcct"), QStringLiteral("Id"), QStringLiteral("IBAN")}, t.sIban);
  xml.Hodnota({QStringLiteral("RmtInf"), QStringLiteral("Ustrd")}, t.sUstrd);
  xml.Zatvor();
}
