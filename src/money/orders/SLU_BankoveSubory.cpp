/*
 * Turns a payment order into the text file that one bank's program imports. Format chooses a
 * layout by the payer bank's code, and Export takes each layout along the same path: Pravidla
 * gives its limits, Priprav copies the order into checked values or raises, TextSuboru passes them
 * to the layout's writer, and the encoded text goes to the folder. The writers check nothing
 * themselves and rely on the lengths and forms Priprav has settled. Exceptions from these steps
 * end in Export, which reports them and returns false.
 */
#include "money/orders/SLU_BankoveSubory.h"

#include "money/orders/SLU_KontrolaPrikazu.h"
#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_ZdrojeExportu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace {

using TFormat = TSLU_BankoveSubory::TFormat;

// What a layout asks of the order beyond the checks every layout makes.
struct TPravidla {
  TFormat nFormat;
  const char* sPripona;  // of the file name; nullptr: the fixed name of the bank 1111
  char cOddelovac;       // the field separator the texts lose; 0: none
  bool bCenty;           // amounts in cents, else with two decimals and "."
  int nSirkaSumy;        // characters a written amount may take; 0: any
  int nSirkaUctu;        // characters the payer's whole account may take; 0: any
  bool bVystavenie;      // the issue date is written (also into the file name)
  bool bSplatnost;       // the due date is written and may not be missing
  bool bMena;            // the currency's code is written (three characters)
  bool bEUR;             // the layout knows only the euro
};

// The values follow the order of TPravidla's fields. The TXTPipe row, for example, reads:
// extension .txt, separator "|", amounts with decimals, at most 12 characters for an amount and 10
// for the payer's account, both dates required, currency not written, euro only.
const TPravidla aPravidla[] = {
    {TFormat::KPC, ".kpc", 0, true, 15, 0, true, true, false, false},
    {TFormat::HBImport, ".txt", 0, false, 11, 0, true, false, true, false},
    {TFormat::PRI, ".pri", 0, true, 15, 0, true, true, false, false},
    {TFormat::TXTPipe, ".txt", '|', false, 12, 10, true, true, false, true},
    {TFormat::Uhrada, nullptr, ';', false, 0, 0, false, true, false, false},
};

// Returns a reference into the constant table, so the result may be kept. A format without a row
// raises here, before anything is prepared.
const TPravidla& Pravidla(TFormat nFormat) {
  for (const TPravidla& p : aPravidla)
    if (p.nFormat == nFormat)
      return p;
  throw EKolmar(QStringLiteral("Neznámy formát bankového súboru !"));
}

const QString sUhrada = QStringLiteral("UHRADA1.TXT");
const QString sPopisStlpcov = QStringLiteral("hbimpcnf.lst");

// An account in the domestic form: the prefix (empty without "-") and the number.
struct TUcet {
  QString sCely; // trimmed, prefix and "-" kept
  QString sPredcislie, sCislo;
};

// The order's values as the files write them, every one checked.
struct TRiadokSuboru {
  int nRiadok = 0;
  TUcet ucet;
  QString sKodBanky, sVarsym, sKonsym, sSpecsym;
  QString sSuma; // as the layout writes it
  QString sPracovnik, sPopis;
};

// Which members are certain to be filled depends on the layout: dSplatnosti may be invalid for
// HBImport and dVystavenia for Uhrada, since their rules do not demand them.
struct TPrikazSuboru {
  TUcet ucet;
  QString sKodBanky, sMena, sFirma;
  QDate dVystavenia, dSplatnosti;
  QString sSumaCelkom; // in cents
  QList<TRiadokSuboru> aRiadky;
};

// ---- checks

[[noreturn]] void Zly(int nRiadok, const char* sUdaj) {
  // Row number 0 stands for a field of the order itself, such as the payer's account or a date;
  // payee fields pass the number of their row.
  throw EKolmar(QStringLiteral("Riadok č. %1: údaj %2 nemá povolený tvar pre bankový súbor !")
                    .arg(nRiadok)
                    .arg(QString::fromUtf8(sUdaj)));
}

// Both limits are inclusive. With nOd = 0 an empty text passes, which is how a symbol that was not
// entered is accepted.
bool SuCislice(const QString& s, int nOd, int nDo) {
  static const QRegularExpression re(QStringLiteral("^[0-9]*$"));
  return s.size() >= nOd && s.size() <= nDo && re.match(s).hasMatch();
}

// Splits "19-1234567890" into the prefix "19" and the number "1234567890". Without a hyphen the
// first group takes no part in the match and captured(1) is empty, so the prefix stays empty; more
// than ten digits without a hyphen are refused.
TUcet Ucet(const QString& sUcet, int nRiadok, const char* sUdaj) {
  static const QRegularExpression re(QStringLiteral("^(?:([0-9]{1,6})-)?([0-9]{1,10})$"));
  TUcet u;
  u.sCely = sUcet.trimmed();
  const QRegularExpressionMatch m = re.match(u.sCely);
  if (!m.hasMatch())
    Zly(nRiadok, sUdaj);
  u.sPredcislie = m.captured(1);
  u.sCislo = m.captured(2);
  return u;
}

QString Symbol(const QString& sSymbol, int nDlzka, int nRiadok, const char* sUdaj) {
  const QString s = sSymbol.trimmed();
  if (!SuCislice(s, 0, nDlzka))
    Zly(nRiadok, sUdaj);
  return s;
}

// Needs exactly four characters and does not trim, unlike Symbol and Ucet: "0900" passes, "0900"
// with a space after it has five and is refused.
QString KodBanky(const QString& sKod, int nRiadok, const char* sUdaj) {
  if (!SuCislice(sKod, 4, 4))
    Zly(nRiadok, sUdaj);
  return sKod;
}

// The amount in cents as a whole number, rounded to cents first (halves away from zero).
QString Centy(const Currency& nSuma) { return QString::number(nSuma.RoundHalfUp(2).Raw() / 100); }

// An amount of 1234.5 becomes "123450" in a layout with cents and "1234.50" in the others. The
// width counts the decimal point too, so the 11 characters of HBImport reach up to 99999999.99.
QString Suma(const Currency& nSuma, const TPravidla& p, int nRiadok) {
  TSLU_KontrolaPrikazu::Suma(nSuma, nRiadok);
  const QString s = p.bCenty ? Centy(nSuma) : CurrToStrDot(nSuma, 2);
  if (p.nSirkaSumy > 0 && s.size() > p.nSirkaSumy)
    Zly(nRiadok, "Suma");
  return s;
}

// A text as a fixed-width or delimited file can hold it: composed, without control
// characters, line and paragraph separators and the layout's separator, and with
// one character per code point (one beyond the 16-bit range becomes "?"), so that
// a width counted here is the width written.
QString Text(const QString& sText, char cOddelovac) {
  QString s;
  // Composing first makes a letter and its separate accent one code point, so "c" with a combining
  // caron counts as one character of the width, not two.
  const QList<uint> aZnaky = sText.normalized(QString::NormalizationForm_C).toUcs4();
  s.reserve(aZnaky.size());
  for (const uint c : aZnaky) {
    const QChar::Category k = QChar::category(char32_t(c));
    // Characters left out here are not replaced by a space: a text broken over two lines as "a"
    // and "b" comes out as "ab".
    if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph ||
        (cOddelovac && c == uint(cOddelovac)))
      continue;
    s += QChar::requiresSurrogates(c) ? QChar(u'?') : QChar(char16_t(c));
  }
  // Trimmed last, because a character dropped at the edge may leave a space exposed.
  return s.trimmed();
}

// The limits of 10, 4 and 10 digits are what the fixed-width writers build on, since their padding
// is meant to fill a field and not to shorten it. The texts keep their full length here; a writer
// that has a limit cuts them itself.
TRiadokSuboru PripravRiadok(const TSLU_PrikazRiadok& r, const TPravidla& p) {
  TRiadokSuboru s;
  s.nRiadok = r.nRiadok;
  s.ucet = Ucet(r.sUcetPrijemcu, r.nRiadok, "Účet príjemcu");
  s.sKodBanky = KodBanky(r.sKodBankyPrijemcu, r.nRiadok, "Kód banky príjemcu");
  s.sVarsym = Symbol(r.sVarsym, 10, r.nRiadok, "Variabilný symbol");
  s.sKonsym = Symbol(r.sKonsym, 4, r.nRiadok, "Konštantný symbol");
  s.sSpecsym = Symbol(r.sSpecsym, 10, r.nRiadok, "Špecifický symbol");
  s.sSuma = Suma(r.nSuma, p, r.nRiadok);
  s.sPracovnik = Text(r.sPracovnikNazov, p.cOddelovac);
  s.sPopis = Text(r.sPopis, p.cOddelovac);
  return s;
}

// The order checked for layout p, before the first byte of its file; raises with
// the first value that does not fit.
TPrikazSuboru Priprav(const TSLU_PrikazData& d, const TPravidla& p) {
  TSLU_KontrolaPrikazu::KodBanky(d.sKodBanky);
  if (p.bEUR)
    TSLU_KontrolaPrikazu::MenaEUR(d.sMena);
  TPrikazSuboru s;
  s.sKodBanky = d.sKodBanky;
  s.ucet = Ucet(d.sCisloUctu, 0, "Číslo účtu");
  // The whole account is measured, with prefix and hyphen. Under the limit of 10, "19-1234567"
  // just fits and "19-12345678" is refused.
  if (p.nSirkaUctu > 0 && s.ucet.sCely.size() > p.nSirkaUctu)
    Zly(0, "Číslo účtu");
  s.dVystavenia = d.dVystavenia;
  // HBImport demands this date although no line of its text holds it: NazovSuboru builds the file
  // name from its day and month. The same goes for KPC, whose header carries a different date.
  if (p.bVystavenie && !d.dVystavenia.isValid())
    Zly(0, "Dátum vystavenia");
  s.dSplatnosti = d.dSplatnosti;
  if (p.bSplatnost && !d.dSplatnosti.isValid())
    Zly(0, "Dátum splatnosti");
  s.sMena = Text(d.sMena, p.cOddelovac);
  // Measured after Text has cleaned the code, so the three characters counted are the three
  // written.
  if (p.bMena && s.sMena.size() != 3)
    Zly(0, "Mena");
  s.sSumaCelkom = Centy(d.nSumaCelkom);
  // Only KPC writes the total, so only KPC can fail on it: a negative total or one of more than 15
  // digits in cents is refused, while zero passes.
  if (p.nFormat == TFormat::KPC && (d.nSumaCelkom.RoundHalfUp(2) < Currency() || s.sSumaCelkom.size() > 15))
    Zly(0, "Suma celkom");
  s.sFirma = Text(d.sFirmaNazov, p.cOddelovac);
  // The rows are checked in their order and the first bad value raises, so no partly prepared
  // order reaches a writer.
  s.aRiadky.reserve(d.aRiadky.size());
  for (const TSLU_PrikazRiadok& r : d.aRiadky)
    s.aRiadky.append(PripravRiadok(r, p));
  return s;
}

// ---- values of the lines

QString Dve(int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); }
QString Rok(const QDate& d) { return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')); }
// For 5 March 2024 this gives "050324", YYMMDD "240305" and YYYYMMDD "20240305". The short forms
// take the last two digits of the year padded to four.
QString DDMMYY(const QDate& d) { return Dve(d.day()) + Dve(d.month()) + Rok(d).mid(2, 2); }
QString YYMMDD(const QDate& d) { return Rok(d).mid(2, 2) + Dve(d.month()) + Dve(d.day()); }
QString YYYYMMDD(const QDate& d) { return Rok(d) + Dve(d.month()) + Dve(d.day()); }
QString DatumBodky(const QDate& d) { return Dve(d.day()) + QLatin1Char('.') + Dve(d.month()) + QLatin1Char('.') + Rok(d); }
QString Medzery(int n) { return QString(n, QLatin1Char(' ')); }
QString Nuly(const QString& s, int n) { return PadLeft(s, n, QStringLiteral("0")); }
QString Vlavo(const QString& s, int n) { return PadLeft(s, n, QStringLiteral(" ")); }
QString Vpravo(const QString& s, int n) { return PadRight(s, n, QStringLiteral(" ")); }

// The text of a file, its lines each ended by CR LF.
class TRiadky {
public:
  // nOdhad only reserves memory. A longer text still grows, so a wrong estimate changes nothing in
  // the file.
  explicit TRiadky(qsizetype nOdhad) { s.reserve(nOdhad); }
  TRiadky& operator<<(const QString& sRiadok) {
    s += sRiadok;
    s += QLatin1String("\r\n");
    return *this;
  }
  const QString& Text() const { return s; }

private:
  QString s;
};

// The header carries dPracovny from the export's sources, not the order's issue date. Two constant
// parts differ for payer bank 0200; otherwise each bank gets the same lines.
QString TextKPC(const TPrikazSuboru& p, const QDate& dPracovny) {
  const bool bVUB = p.sKodBanky == QLatin1String("0200");
  // The 5 stands for the lines around the payments: three before them and two after.
  TRiadky t(80 * (p.aRiadky.size() + 5));
  t << QStringLiteral("UHL1") + DDMMYY(dPracovny) + Vpravo(p.sFirma.left(20), 20) + Nuly(p.ucet.sCislo, 10) +
           (bVUB ? QStringLiteral("100200888888999999") : QStringLiteral("001001000000000000"));
  t << QStringLiteral("1 1501 ") + (bVUB ? QStringLiteral("150111") : QStringLiteral("001000")) + QLatin1Char(' ') +
           p.sKodBanky;
  t << QStringLiteral("2 ") + p.ucet.sCely + QLatin1Char(' ') + p.sSumaCelkom + QLatin1Char(' ') + DDMMYY(p.dSplatnosti);
  // The bank code and the constant symbol are joined without a space: account 1234567890, amount
  // 12.50, variable symbol 2024001, bank 0900 and constant symbol 0308 give "1234567890 1250
  // 2024001 09000308". An empty variable symbol leaves two spaces in a row, while an empty
  // specific symbol drops its space as well.
  for (const TRiadokSuboru& r : p.aRiadky)
    t << r.ucet.sCely + QLatin1Char(' ') + r.sSuma + QLatin1Char(' ') + r.sVarsym + QLatin1Char(' ') + r.sKodBanky +
             r.sKonsym + (r.sSpecsym.isEmpty() ? QString() : QLatin1Char(' ') + r.sSpecsym);
  t << QStringLiteral("3 +") << QStringLiteral("5 +");
  return t.Text();
}

// Takes 17 characters: "19-1234" becomes "000019 0000001234", and a missing prefix becomes six
// zeros.
QString UcetPevny(const TUcet& u) { return Nuly(u.sPredcislie, 6) + QLatin1Char(' ') + Nuly(u.sCislo, 10); }

// Each line has 142 characters and CR LF, hence the 144 in the estimate. The positions must agree
// with TextPopisuStlpcov: the two accounts and their gaps fill 56 characters, so the bank code
// starts at 57 and the variable symbol at 62, as described there. Changing a width here means
// changing that table too.
QString TextHBImport(const TPrikazSuboru& p) {
  // A missing due date becomes ten blanks, the width of dd.mm.yyyy, so that the currency and the
  // text after it keep their columns.
  const QString sSplatnost = p.dSplatnosti.isValid() ? DatumBodky(p.dSplatnosti) : Medzery(10);
  TRiadky t(144 * p.aRiadky.size());
  for (const TRiadokSuboru& r : p.aRiadky)
    t << UcetPevny(p.ucet) + Medzery(11) + UcetPevny(r.ucet) + Medzery(11) + Nuly(r.sKodBanky, 4) + QLatin1Char(' ') +
             Vlavo(r.sVarsym, 10) + QLatin1Char(' ') + Nuly(r.sKonsym, 10) + QLatin1Char(' ') + Vlavo(r.sSpecsym, 10) +
             Medzery(6) + Vlavo(r.sSuma, 11) + QLatin1Char(' ') + sSplatnost + QLatin1Char(' ') + Vlavo(p.sMena, 3) +
             QLatin1Char(' ') + Vpravo(r.sPopis.left(16), 16);
  return t.Text();
}

// The column description of the bank 0900's file: fifteen lines of 40 characters.
QString TextPopisuStlpcov() {
  // The two numbers of a line are the starting position, counted from 1, and the width of a column
  // that TextHBImport writes. The blanks belong to the content and bring each line to the same
  // length.
  static const char* const aRiadky[] = {
      "      Popis súboru hbimport.txt         ", "     ~~~~~~~~~~~~~~~~~~~~~~~~~~~        ",
      "Moje predčíslo                    1    6", "Moje číslo účtu                   8   10",
      "Predčíslo príjemcu               29    6", "Číslo účtu príjemcu              36   10",
      "Numerický kód banky príjemcu     57    4", "Variabilný symbol                62   10",
      "Konštantný symbol                73   10", "Špecifický symbol                84   10",
      "Čiastka                         100   11", "Dátum splatnosti                112   10",
      "Kód meny                        123    3", "Údaj pre potreby klienta        127   16",
      "Oddeľovač halierov              .       ",
  };
  TRiadky t(15 * 42);
  for (const char* s : aRiadky)
    t << QString::fromUtf8(s);
  return t.Text();
}

// Fields follow each other without separators, so each one before the text must keep its width; an
// empty symbol is therefore filled with ten zeros. The text stands last because it is neither cut
// nor padded, and its length moves no other field.
QString TextPRI(const TPrikazSuboru& p) {
  const QString sUcet = Nuly(p.ucet.sPredcislie, 6) + Nuly(p.ucet.sCislo, 10);
  TRiadky t(160 * p.aRiadky.size());
  // Counts the lines of this file from 1, written as "000001", independently of the row numbers of
  // the order.
  int nPoradie = 0;
  for (const TRiadokSuboru& r : p.aRiadky)
    t << Nuly(QString::number(++nPoradie), 6) + QStringLiteral("11") + YYMMDD(p.dVystavenia) + p.sKodBanky + Medzery(3) +
             r.sKodBanky + Medzery(3) + Nuly(r.sSuma, 15) + YYMMDD(p.dSplatnosti) + Nuly(r.sKonsym, 10) +
             Nuly(r.sVarsym, 10) + Nuly(r.sSpecsym, 10) + sUcet + Nuly(r.ucet.sPredcislie, 6) + Nuly(r.ucet.sCislo, 10) +
             (r.sPracovnik.isEmpty() ? r.sPopis : r.sPracovnik + QStringLiteral(" - ") + r.sPopis);
  return t.Text();
}

// Each line has 17 fields, empty ones included, so it ends with "||". The payee's number comes
// before its prefix. The literal EUR agrees with the order because Priprav refuses another
// currency for this layout.
QString TextTXTPipe(const TPrikazSuboru& p) {
  TRiadky t(160 * p.aRiadky.size());
  for (const TRiadokSuboru& r : p.aRiadky)
    t << QStringList{QStringLiteral("EUR"), r.sSuma, p.ucet.sCely, YYYYMMDD(p.dVystavenia), YYYYMMDD(p.dSplatnosti),
                     r.ucet.sCislo, r.ucet.sPredcislie, r.sKodBanky, QString(), r.sKonsym, r.sVarsym, r.sSpecsym,
                     QStringLiteral("1"), r.sPracovnik.left(35).trimmed(), r.sPopis.left(35).trimmed(), QString(),
                     QString()}
             .join(QLatin1Char('|'));
  return t.Text();
}

// Eight values joined by seven semicolons and followed by eight more make 15 separators, that is
// 16 fields of which the last eight are empty. The payment's text is not written in this layout.
QString TextUhrada(const TPrikazSuboru& p) {
  TRiadky t(100 * p.aRiadky.size());
  for (const TRiadokSuboru& r : p.aRiadky)
    t << QStringList{p.ucet.sCely, r.ucet.sCely + QLatin1Char('/') + r.sKodBanky, QString(), r.sSuma,
                     DatumBodky(p.dSplatnosti), r.sVarsym, r.sKonsym, r.sSpecsym}
                 .join(QLatin1Char(';')) +
             QString(8, QLatin1Char(';'));
  return t.Text();
}

// A format without a case would fall through to an empty text, so a new layout needs a case here
// as well as a row in aPravidla.
QString TextSuboru(TFormat nFormat, const TPrikazSuboru& p, const TSLU_ZdrojeExportu& zdroje) {
  switch (nFormat) {
  case TFormat::KPC:
    return TextKPC(p, zdroje.dPracovny);
  case TFormat::HBImport:
    return TextHBImport(p);
  case TFormat::PRI:
    return TextPRI(p);
  case TFormat::TXTPipe:
    return TextTXTPipe(p);
  case TFormat::Uhrada:
    return TextUhrada(p);
  }
  return {};
}

// Day and month of the issue date, the payer bank's code and the layout's extension;
// the bank 1111's file has a name of its own.
QString NazovSuboru(const TPrikazSuboru& p, const TPravidla& r) {
  // The missing extension decides, not the bank: bank 1111 with the ABO switch uses the KPC rules
  // and gets a dated name. An order of bank 1100 issued on 5 March gets "05031100.pri"; year and
  // order number are not part of it, so two such orders of one day share the name.
  if (!r.sPripona)
    return sUhrada;
  return Dve(p.dVystavenia.day()) + Dve(p.dVystavenia.month()) + p.sKodBanky + QLatin1String(r.sPripona);
}

} // namespace

std::optional<TSLU_BankoveSubory::TFormat> TSLU_BankoveSubory::Format(const QString& sKodBanky, bool bABO) {
  const auto je = [&sKodBanky](std::initializer_list<const char*> aKody) {
    for (const char* s : aKody)
      if (sKodBanky == QLatin1String(s))
        return true;
    return false;
  };
  // The ABO switch counts for these two banks alone: 0900 gives KPC with it and HBImport without
  // it, while 1100 gives PRI either way.
  if (je({"0900", "1111"}))
    return bABO ? TFormat::KPC : sKodBanky == QLatin1String("0900") ? TFormat::HBImport : TFormat::Uhrada;
  if (je({"1100"}))
    return TFormat::PRI;
  if (je({"3100"}))
    return TFormat::TXTPipe;
  if (je({"0200", "5200", "1200"}))
    return TFormat::KPC;
  return std::nullopt;
}

bool TSLU_BankoveSubory::ExportujBankovySubor(const TSLU_PrikazData& data, const QString& sCesta, bool bABO,
                                              const TSLU_ZdrojeExportu& zdroje) {
  const std::optional<TFormat> nFormat = Format(data.sKodBanky, bABO);
  if (!nFormat) {
    SYS_Error->SetFail(
        QStringLiteral("Chyba pri exporte príkazu pre banku %1 - banka nie je podporovaná !").arg(data.sKodBanky));
    return false;
  }
  if (!Export(*nFormat, data, sCesta, zdroje)) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri exporte príkazu pre banku %1 !").arg(data.sKodBanky));
    return false;
  }
  return true;
}

bool TSLU_BankoveSubory::Export(TFormat nFormat, const TSLU_PrikazData& data, const QString& sCesta,
                                const TSLU_ZdrojeExportu& zdroje) {
  try {
    const TPravidla& r = Pravidla(nFormat);
    const TPrikazSuboru p = Priprav(data, r);
    // The whole text is composed and encoded before a file is touched, so a refused value or a
    // failed encoding leaves the folder as it was.
    const QByteArray aObsah = zdroje.fnKoduj(TextSuboru(nFormat, p, zdroje));
    const QDir dir(sCesta);
    // The column description goes first; if writing it raises, the payment file is not reached.
    if (nFormat == TFormat::HBImport)
      WriteNewFile(dir.filePath(sPopisStlpcov), zdroje.fnKoduj(TextPopisuStlpcov()));
    const QString sNazov = NazovSuboru(p, r);
    QString sSubor = dir.filePath(sNazov);
    WriteRawFile(sSubor, aObsah);
    // Both values are passed in one arg call, so a "%1" inside a folder name is not taken for a
    // placeholder. A layout with a fixed file name shows the name alone, the others the whole
    // path.
    SYS_Error->SetWarning(QStringLiteral("V programe banky %1 treba importovať súbor\r[%2]")
                              .arg(p.sKodBanky, r.sPripona ? sSubor : sNazov));
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// This and the four methods below fix the layout themselves and do not compare it with the payer's
// bank. After a failure only Export's own message is reported, without the one that names the
// bank.
bool TSLU_BankoveSubory::ExportKPC(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje) {
  return Export(TFormat::KPC, data, sCesta, zdroje);
}

bool TSLU_BankoveSubory::ExportHBImport(const TSLU_PrikazData& data, const QString& sCesta,
                                        const TSLU_ZdrojeExportu& zdroje) {
  return Export(TFormat::HBImport, data, sCesta, zdroje);
}

bool TSLU_BankoveSubory::ExportPRI(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje) {
  return Export(TFormat::PRI, data, sCesta, zdroje);
}

bool TSLU_BankoveSubory::ExportTXTPipe(const TSLU_PrikazData& data, const QString& sCesta,
                                       const TSLU_ZdrojeExportu& zdroje) {
  return Export(TFormat::TXTPipe, data, sCesta, zdroje);
}

bool TSLU_BankoveSubory::ExportUhrada(const TSLU_PrikazData& data, const QString& sCesta,
                                      const TSLU_ZdrojeExportu& zdroje) {
  return Export(TFormat::Uhrada, data, sCesta, zdroje);
}
