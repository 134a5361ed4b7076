/*
 * Turns the choices for one person's registration sheet into codes, a template file name and the
 * steps that fill that template. The choices are indexes into the lists defined here, and several
 * codes are cut from the start of the list texts, so both the order and the leading digits of the
 * texts matter. Kroky reads one parameter row and collects its steps through TTabulka; a step
 * replaces a numbered placeholder, drops a line or carries a refusal. Sablona and Kroky both
 * branch on nTyp, so the numbers used in Kroky have to agree with the template that Sablona names.
 */
#include "reports/insurance/REP_RegListFOVolby.h"

#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TKroky = TREP_MZDSocPoistSablona::TKroky;
using TSablona = TREP_MZDSocPoistSablona;

// The template's placeholder for number n, for steps that are built without TSablona::Text.
QString P(int n) { return TSablona::Zastupca(n); }

// The dates of the parameter row with the labels the dialog shows them under, so
// that a refusal names the field the user has to fill in.
struct TDatum {
  const char* sPole;
  const char* sNazov;
};
constexpr TDatum dVyplnenia{"DATUM_VYPLNENIA", "Dátum vyplnenia"}, dNar{"DATUM_NAR", "Dátum narodenia"},
    dVzniku{"DATUM_VZNIKU", "Dátum vzniku PPV"}, dZaniku{"DATUM_ZANIKU", "Dátum zániku PPV"},
    dZmeny{"DATUM_ZMENY", "Dátum vzniku zmeny"}, dPrerusVznik{"DATUM_PRERUS_VZNIK", "Dátum vzniku prerušenia"},
    dPrerusZanik{"DATUM_PRERUS_ZANIK", "Dátum zániku prerušenia"},
    dMaterVznik{"DATUM_MATER_VZNIK", "Dátum vzniku materskej d."},
    dMaterZanik{"DATUM_MATER_ZANIK", "Dátum zániku materskej d."},
    dRodVznik{"DATUM_ROD_VZNIK", "Dátum vzniku rodičovskej d."},
    dRodZanik{"DATUM_ROD_ZANIK", "Dátum zániku rodičovskej d."};

// An invalid date gives an empty text, and the callers in TTabulka take that as not set.
QString Datum(TSYS_DataSet& p, const char* sPole) {
  const QDate d = p.FieldByName(sPole).AsDate();
  return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString();
}

// The steps over one parameter row: texts, optional texts, dates always written and
// dates whose line goes without them.
struct TTabulka {
  // The row is only referred to and has to outlive the table; the steps gather in a in the order
  // of the calls.
  TSYS_DataSet& p;
  TKroky a;

  // With a field name alone Pole reads the value; the overload that starts with a number appends a
  // step.
  QString Pole(const char* s) const { return p.FieldByName(s).AsString(); }
  void Text(int n, const QString& s, bool bVolitelny = false) { a << TSablona::Text(n, s, bVolitelny); }
  void Pole(int n, const char* s, bool bVolitelny = false) { Text(n, Pole(s), bVolitelny); }
  void Vynechaj(int n) { a << TSablona::Vynechaj(P(n)); }
  void Datum(int n, const TDatum& d) {
    // The member Datum hides the free function, hence the qualified call. A missing date raises
    // nothing here: the step carries the message, and the refusal is left to the code that applies
    // the steps.
    const QString s = ::Datum(p, d.sPole);
    if (s.isEmpty())
      a << TREP_SablonaKrok{P(n), QString(), false, false,
                            S("Riadok č. 1: dátum %1 nie je vyplnený, export nie je možný !").arg(S(d.sNazov))};
    else
      Text(n, s);
  }
  // A date whose line is left out when it is not set.
  void DatumVolitelny(int n, const char* sPole) { Text(n, ::Datum(p, sPole), true); }
  // The house number of a street, or of a village without streets, in its two parts.
  void Cisla(const char* sUlica, const char* sCislo, int nPrve, int nDruhe) {
    // With a street, 123/4 fills both places with 123 and 4, and a plain 15 drops the first and
    // fills the second. Without a street, 123/4 keeps only 123 and a plain 15 goes to the first
    // place. Both placeholders get a step in every case.
    const bool bUlica = !Pole(sUlica).isEmpty();
    const QString s = Pole(sCislo);
    const qsizetype i = s.indexOf(u'/');
    if (i >= 0)
      Text(nPrve, s.left(i));
    else if (bUlica)
      Vynechaj(nPrve);
    else
      Text(nPrve, s);
    if (!bUlica)
      Vynechaj(nDruhe);
    else
      Text(nDruhe, i >= 0 ? s.mid(i + 1).left(50) : s);
  }
  // A line of the template's own text left out when bVynechat.
  void Znacka(const char* sZnacka, bool bVynechat) {
    // With false no step is added and the line stays as the template has it. An opening and a
    // closing line must get the same flag, or the element would be left half open.
    if (bVynechat)
      a << TSablona::Vynechaj(S(sZnacka));
  }
};

// Gives the first character of the chosen item and an empty text for an index outside the list,
// such as -1 for no choice. It suits only lists with codes of one digit.
QString Prvy(const QStringList& aPolozky, int n) { return n >= 0 && n < aPolozky.size() ? aPolozky[n].left(1) : QString(); }

} // namespace

const QStringList& TREP_RegListFOVolby::Typy() {
  static const QStringList a{S("prihláška"), S("odhláška"), S("zrušenie prihlášky"), S("prerušenie"), S("zmena")};
  return a;
}

// The position is the code: KodPrijmu turns 0 into PP, 1 into D and 2 into NP, so reordering the
// texts changes what is reported.
const QStringList& TREP_RegListFOVolby::PPV() {
  static const QStringList a{S("pravidelný príjem"), S("dohoda"), S("nepravidelný príjem")};
  return a;
}

// Dochodok reports the first character of the chosen text, so each text has to begin with its
// digit; the spacing after it does not matter.
const QStringList& TREP_RegListFOVolby::Dochodky() {
  static const QStringList a{S("1- starobný"),          S("2 - predčasný starobný dôchodok"),
                             S("3 - invalidný (70% a menej)"), S("4 - vdovský"),
                             S("5 - sirotský"),          S("6 - invalidný (viac ako 70%)")};
  return a;
}

const QStringList& TREP_RegListFOVolby::Pomery() {
  static const QStringList a{S("1 - pracovný pomer na dobu neurčitú"), S("2 - pracovný pomer na dobu určitú")};
  return a;
}

// Kroky relies on these positions: 0 reports the start, 1 the end and 2 both.
const QStringList& TREP_RegListFOVolby::TypyPrerusenia() {
  static const QStringList a{S("prerušenie"), S("zánik prerušenia"),
                             S("súčasne oznamovaný vznik a zánik prerušenia")};
  return a;
}

// The codes reach 10, so Dovod takes two characters instead of using Prvy. A text must begin with
// its code followed by a blank or a second digit.
const QStringList& TREP_RegListFOVolby::Dovody() {
  static const QStringList a{
      S("1 - čerpanie pracovného voľna bez náhrady mzdy alebo služobného voľna bez nároku na plat alebo služobný "
        "príjem"),
      S("2 - dlhodobé uvoľnenie z pracovného pomeru, štátnozamestnaneckého pomeru alebo zo služobného pomeru na "
        "výkon verejnej funkcie alebo na výkon odborovej funkcie podľa osobitných predpisov"),
      S("3 - neospravedlnená neprítomnosť v práci"),
      S("4 - prerušenie od 11. dňa potreby ošetrovania fyzickej osoby uvedenej v § 39 ods. 1 písm. a) zákona o "
        "sociálnom poistení alebo prerušenie od 11. dňa starostlivosti o dieťa uvedené v § 39 ods. 1 písm. b) zákona "
        "o sociálnom poistení"),
      S("5 - väzba alebo výkon trestu odňatia slobody"),
      S("6 - zamestnanec čerpá rodičovskú dovolenku"),
      S("7 - SZČO má nárok na rodičovský príspevok"),
      S("8 - trvanie dočasnej pracovnej neschopnosti odo dňa nasledujúceho po uplynutí 52 týždňov"),
      S("9 - neospravedlnená neprítomnosť v práci z dôvodu jeho účasti na štrajku"),
      S("10 - pozastavené prevádzkovanie živnosti, pozastavený výkon činnosti alebo pozastavená činnosť")};
  return a;
}

// The position selects the dates in Kroky: 0 to 3 report one date, 4 and 5 a start and an end.
const QStringList& TREP_RegListFOVolby::TypyZmeny() {
  static const QStringList a{S("vznik materskej dovolenky"),
                             S("vznik rodičovskej dovolenky"),
                             S("zánik materskej dovolenky"),
                             S("zánik rodičovskej dovolenky"),
                             S("súčasne oznamovaný vznik a zánik materskej dovolenky"),
                             S("súčasne oznamovaný vznik a zánik rodičovskej dovolenky")};
  return a;
}

QString TREP_RegListFOVolby::KodTypu() const {
  switch (nTyp) {
  case Prihlaska:
    return S("PA");
  case Odhlaska:
    return S("OD");
  case Zrusenie:
    return S("ZP");
  case Prerusenie:
    return S("PE");
  // Any value not matched above counts as a change, as it does in Sablona and Kroky.
  default:
    return S("ZM");
  }
}

// Anything other than 0 and 1 gives NP, an index of -1 included.
QString TREP_RegListFOVolby::KodPrijmu() const { return nPPV == 0 ? S("PP") : nPPV == 1 ? S("D") : S("NP"); }

QString TREP_RegListFOVolby::Dochodok() const { return Prvy(Dochodky(), nDochodok); }

QString TREP_RegListFOVolby::Pomer() const { return Prvy(Pomery(), nPomer); }

QString TREP_RegListFOVolby::Dovod() const {
  // Two characters cover both lengths: the text of reason 3 gives 3 after trimming, and that of
  // reason 10 gives 10.
  return nDovod >= 0 && nDovod < Dovody().size() ? Dovody()[nDovod].left(2).trimmed() : QString();
}

QString TREP_RegListFOVolby::Sablona(const QString& sVerzia) const {
  QString s;
  // Interruptions and changes have several templates, told apart by a number after the word. With
  // CisloPrerusenia giving 2 and a version V the name is fo_prerusenie2_V.sbl.
  switch (nTyp) {
  case Prihlaska:
    s = S("prihlaska");
    break;
  case Odhlaska:
    s = S("odhlaska");
    break;
  case Zrusenie:
    s = S("zrusenie");
    break;
  case Prerusenie:
    s = S("prerusenie") + QString::number(CisloPrerusenia());
    break;
  default:
    s = S("zmena") + QString::number(CisloZmeny());
  }
  return S("fo_") + s + u'_' + sVerzia + S(".sbl");
}

TREP_MZDSocPoistSablona::TKroky TREP_RegListFOVolby::Kroky(TSYS_DataSet& p) const {
  TTabulka t{p, {}};
  const QString sSK = S("SK");
  // The registration has its own numbering and returns at the end of the branch. The same number
  // means something else below: 2 is the birth number here and the document code there.
  if (nTyp == Prihlaska) {
    t.Datum(1, dVyplnenia);
    t.Text(43, S("RLFO0001"));
    t.Pole(2, "RODNE_CISLO");
    t.Pole(3, "PRIEZVISKO");
    t.Pole(4, "MENO");
    t.Pole(5, "TITUL", true);
    t.Pole(6, "POHLAVIE");
    t.Pole(7, "POVODNE", true);
    t.Datum(8, dNar);
    t.Pole(9, "MIESTO_NAR");
    t.Text(10, sSK);
    t.Pole(11, "ROD_STAV");
    // A negative index means no pension was chosen, and its line is dropped rather than filled
    // with an empty text.
    if (nDochodok < 0)
      t.Vynechaj(40);
    else
      t.Text(40, Dochodok());
    t.DatumVolitelny(41, "DATUMNP");
    t.DatumVolitelny(42, "DATUMIP");
    t.Pole(12, "ULICA", true);
    t.Cisla("ULICA", "CISLO", 13, 14);
    t.Pole(15, "OBEC");
    t.Pole(16, "PSC");
    t.Text(17, sSK);
    // Without telephone and e-mail the whole block goes: both element lines by Znacka and the
    // fields as optional texts. Placeholder 19 is dropped in either case.
    const bool bBezKontaktu = t.Pole("TELEFON").isEmpty() && t.Pole("EMAIL").isEmpty();
    t.Znacka("<korAdresa>", bBezKontaktu);
    t.Pole(18, "TELEFON", true);
    t.Vynechaj(19);
    t.Pole(20, "EMAIL", true);
    t.Znacka("</korAdresa>", bBezKontaktu);
    t.Text(39, KodPrijmu());
    // The account number decides for the whole block. Without it the bank's name and code are
    // dropped even if the row has them; with it both are written as texts that are not optional.
    const bool bBezUctu = t.Pole("CISLO_UCTU").isEmpty();
    t.Znacka("<ucet>", bBezUctu);
    if (bBezUctu) {
      t.Vynechaj(21);
      t.Vynechaj(22);
    } else {
      t.Pole(21, "BANKA_NAZOV");
      t.Pole(22, "BANKA_REFER");
    }
    t.Pole(23, "CISLO_UCTU", true);
    t.Znacka("</ucet>", bBezUctu);
    t.Pole(24, "ICZ");
    t.Pole(25, "ICO");
    t.Pole(26, "FIRMA_NAZOV");
    t.Pole(27, "FIRMA_ULICA", true);
    t.Cisla("FIRMA_ULICA", "FIRMA_CISLO", 28, 29);
    t.Pole(30, "FIRMA_OBEC");
    t.Pole(31, "FIRMA_PSC");
    t.Text(32, sSK);
    t.Pole(33, "FIRMA_TELEFON", true);
    t.Pole(34, "FIRMA_FAX", true);
    t.Pole(35, "FIRMA_EMAIL", true);
    t.Datum(36, dVzniku);
    t.Text(37, sVyplnil);
    t.Datum(38, dVyplnenia);
    t.Pole(44, "STAT");
    return t.a;
  }
  // The other four kinds share this numbering at the beginning and the end; only the places set in
  // the switch differ.
  t.Datum(1, dVyplnenia);
  t.Text(2, S("RLFO0001"));
  t.Pole(3, "RODNE_CISLO");
  t.Pole(4, "PRIEZVISKO");
  t.Pole(5, "MENO");
  t.Pole(6, "TITUL", true);
  t.Pole(7, "POHLAVIE");
  t.Text(8, KodPrijmu());
  switch (nTyp) {
  // The quotes are part of the inserted text, so the value is escaped here. A regular income with
  // nPomer 0 inserts pracPomer="1" with a blank before it, and other incomes insert an empty text,
  // which leaves the element without the attribute.
  case Odhlaska:
    // The term of the employment as an attribute of the element, for a regular income only.
    t.a << TREP_SablonaKrok{P(9), nPPV == 0 ? S(" pracPomer=\"%1\"").arg(XmlEscape(Pomer())) : QString(), false, true, {}};
    t.Datum(22, dVzniku);
    t.Datum(10, dZaniku);
    break;
  case Zrusenie:
    t.Datum(9, dVzniku);
    t.Datum(10, dVzniku);
    break;
  case Prerusenie:
    // Place 9 holds the end when only the end is reported, otherwise the start. When both are
    // reported the end goes to 22, because 10 already holds the reason.
    if (nTypPrerusenia == 1)
      t.Datum(9, dPrerusZanik);
    else if (nTypPrerusenia == 0 || nTypPrerusenia == 2) {
      t.Datum(9, dPrerusVznik);
      t.Text(10, Dovod());
      if (nTypPrerusenia == 2)
        t.Datum(22, dPrerusZanik);
    }
    break;
  default: {
    // The table follows the order of TypyZmeny: index 3 takes the end of parental leave, index 4
    // the start of maternity leave, with its end added at place 10 below. An index outside 0 to 5
    // adds no date.
    const TDatum* aPrvy[] = {&dMaterVznik, &dRodVznik, &dMaterZanik, &dRodZanik, &dMaterVznik, &dRodVznik};
    if (nTypZmeny >= 0 && nTypZmeny < 6)
      t.Datum(9, *aPrvy[nTypZmeny]);
    if (nTypZmeny == 4)
      t.Datum(10, dMaterZanik);
    else if (nTypZmeny == 5)
      t.Datum(10, dRodZanik);
  }
  }
  t.Pole(11, "ICZ");
  t.Pole(12, "ICO");
  t.Pole(13, "FIRMA_NAZOV");
  // Only these two kinds get a step for the date of the change, and a missing date then refuses
  // the sheet.
  if (nTyp == Prerusenie || nTyp == Zmena)
    t.Datum(45, dZmeny);
  t.Pole(14, "FIRMA_ULICA", true);
  t.Cisla("FIRMA_ULICA", "FIRMA_CISLO", 15, 16);
  t.Pole(17, "FIRMA_OBEC");
  t.Pole(18, "FIRMA_PSC");
  t.Text(19, sSK);
  t.Text(20, sVyplnil);
  t.Datum(21, dVyplnenia);
  return t.a;
}
