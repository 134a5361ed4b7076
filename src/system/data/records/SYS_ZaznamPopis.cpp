/*
 * Keeps the description of one table's record and turns it into SQL, dataset settings and checks.
 * Chained calls fill lists of stored columns, links, expressions and overview columns, and a
 * modifier such as Popis or Format applies to whatever was named last, so the order of the chain
 * matters. Citanie builds the record's SELECT and CitanieZoznamu the overview's; Vytvor puts the
 * SELECT, INSERT and UPDATE into a dataset, with values stored as the database catalogue or an
 * explicit rule demands. Zobraz dresses the opened fields, Predvolene fills a new record, and
 * Nevyplneny and ViacAkoCenty report the first field that would refuse a save.
 */
#include "system/data/records/SYS_ZaznamPopis.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/connection/SYS_SqlText.h"

#include <algorithm>

namespace {

const QString sCisloSubjektu = QStringLiteral("cislo_subjektu");
const QString sCisloObjektu = QStringLiteral("cislo_objektu");
const QString sRiadok = QStringLiteral("riadok");
const QString sRok = QStringLiteral("rok");
const QString sTS = QStringLiteral("ts");
const QString sRefer = QStringLiteral("refer");
const QString sNazov = QStringLiteral("nazov");

// Turns a misspelled column into an exception while the dataset is being set up, instead of an SQL
// error at the first load or save.
const TSYS_KatalogTabulky::TStlpec& Over(const TSYS_KatalogTabulky& k, const QString& sStlpec) {
  const TSYS_KatalogTabulky::TStlpec* p = k.Stlpec(sStlpec);
  if (!p)
    throw EKolmar(QStringLiteral("Stĺpec %1 neexistuje v tabuľke %2 !").arg(sStlpec, k.sTabulka));
  return *p;
}

using TPravidlo = TSYS_ZaznamPopis::TPravidlo;

// The link test must come before the NOT NULL test: a link's 0 means nothing chosen and is stored
// as NULL even if the column is NOT NULL. Of the other numbers, a NOT NULL one stores empty as 0
// and a nullable one keeps NULL and 0 apart. Text goes in as it is.
TPravidlo PodlaKatalogu(const TSYS_KatalogTabulky::TStlpec& s) {
  if (!s.bCiselny)
    return TPravidlo::Hodnota;
  if (s.bOdkaz)
    return TPravidlo::Null;
  return s.bNotNull ? TPravidlo::Nula : TPravidlo::Hodnota;
}

// The parameter of column s as its rule stores it; the cast gives an empty
// parameter the column's type.
QString Hodnota(const QString& s, TPravidlo nPravidlo, const TSYS_KatalogTabulky::TStlpec* pKatalog) {
  const QString sParameter = QLatin1Char(':') + s;
  // The inner cast makes the value a number before it becomes text again, so '007' is stored as
  // '7'. A numeric column is refused, because this rule exists for text columns that hold numbers.
  if (nPravidlo == TPravidlo::CisloAkoText) {
    if (pKatalog && pKatalog->bCiselny)
      throw EKolmar(QStringLiteral("Stĺpec %1 je číselný, číslo sa doň nezapisuje ako text !").arg(s));
    return QStringLiteral("CAST(CAST(%1 AS integer) AS %2)")
        .arg(sParameter, pKatalog ? pKatalog->sTyp : QStringLiteral("varchar"));
  }
  // Without a catalogue the column's type is unknown, so the Nula and Null rules fall back to the
  // bare parameter. An unresolved Katalog rule ends here too, since Vytvor resolves it whenever it
  // has a catalogue.
  if (!pKatalog || nPravidlo == TPravidlo::Hodnota)
    return sParameter;
  const QString sCast = QStringLiteral("CAST(%1 AS %2)").arg(sParameter, pKatalog->sTyp);
  if (nPravidlo == TPravidlo::Nula) {
    if (!pKatalog->bCiselny)
      throw EKolmar(QStringLiteral("Stĺpec %1 nie je číselný, prázdna hodnota sa doň nemôže zapísať ako 0 !").arg(s));
    return QStringLiteral("COALESCE(%1, 0)").arg(sCast);
  }
  // The reverse of Nula: the column's empty value becomes NULL. For a number, 0 gives NULL and 5
  // stays 5; for text, '' gives NULL.
  return QStringLiteral("NULLIF(%1, %2)").arg(sCast, pKatalog->bCiselny ? QStringLiteral("0") : QStringLiteral("''"));
}

// Column and field names are compared without regard to case throughout, as the names in the
// descriptions and in the dataset may differ in it.
bool Rovnake(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The text choice c shows for value v: its code's text, else sInak.
QString TextVolby(const TSYS_ComboColumn& c, const QString& sInak, const QVariant& v) {
  // Codes are compared as text, so a choice declared with the number 1 also matches a field that
  // delivers "1". The first match wins; a null value reads as empty text and matches a choice
  // whose code is empty.
  const QString s = v.toString();
  for (const TSYS_ComboItem& item : c.aItems)
    if (item.vValue.toString() == s)
      return item.sText;
  return sInak;
}

} // namespace

TSYS_ZaznamPopis TSYS_ZaznamPopis::Hlavicka(const QString& sTabulka) {
  TSYS_ZaznamPopis p;
  // Table and column names are pasted into the SQL text and cannot be bound as parameters, hence
  // CheckedIdentifier here and in the other calls that take a name.
  p.sTabulka = CheckedIdentifier(sTabulka);
  return p;
}

TSYS_ZaznamPopis TSYS_ZaznamPopis::Riadky(const QString& sTabulka) {
  TSYS_ZaznamPopis p = Hlavicka(sTabulka);
  p.nDruh = TDruh::Riadky;
  return p;
}

TSYS_ZaznamPopis TSYS_ZaznamPopis::Rocny(const QString& sTabulka) {
  TSYS_ZaznamPopis p = Hlavicka(sTabulka);
  p.nDruh = TDruh::Rocny;
  return p;
}

// Afterwards the last name in the list is the current field, so a modifier that follows Stlpce
// applies to that one alone.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Stlpce(const QStringList& a) {
  for (const QString& s : a)
    Stlpec(s);
  return *this;
}

// Enters the column twice: in aStlpce, from which the SQL is built, and through Opis in aPolia,
// where its label, default and checks are kept. Opis also makes it the target of the modifiers
// that follow.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Stlpec(const QString& s, TPravidlo nPravidlo) {
  aStlpce << TStlpec{CheckedIdentifier(s), nPravidlo};
  TPole& p = Opis(s);
  // Citany reads such a column cast to integer, while the catalogue knows it as text; setting the
  // type here keeps Vlastnosti from taking the catalogue's.
  if (nPravidlo == TPravidlo::CisloAkoText)
    p.nTyp = TFieldType::Integer;
  return *this;
}

// The link's column is also a stored column, so it is declared through Stlpec first and stays
// current, ready for a Filter call. The fields in aPolia come from the joined table under the name
// column_field: column ucet with field refer is read as ucet_refer, and is never written.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Odkaz(const QString& sStlpec, const QString& sTabulkaOdkazu, const QString& sKluc,
                                          const QStringList& aPolia) {
  Stlpec(sStlpec);
  for (const QString& s : aPolia)
    CheckedIdentifier(s);
  aOdkazy << TOdkaz{sStlpec, CheckedIdentifier(sTabulkaOdkazu), CheckedIdentifier(sKluc), aPolia, {}};
  return *this;
}

// A computed field is read but not put in aStlpce, so no INSERT or UPDATE contains it. sVyraz goes
// into the SELECT word for word; the check covers just the name it is read under.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Vyraz(const QString& sPole, const QString& sVyraz) {
  aVyrazy << TVyraz{CheckedIdentifier(sPole), sVyraz};
  Opis(sPole);
  return *this;
}

// The text is added after the joins of the links, so it may refer to their aliases. In the
// overview a link is joined only when a listed column reads it, while this text is always added,
// so there it must not count on an alias nobody lists.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Spojenie(const QString& sSpojenie) {
  aSpojenia << sSpojenie;
  return *this;
}

// Makes a field current again without adding a stored column. This is how a label or format gets
// onto a field that is read anyway, such as refer of a header, or onto a link's field such as
// ucet_refer.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Pole(const QString& sPole) {
  const TOdkaz* pOdkaz = nullptr;
  // Only what the description reads; CitaneZoznamu refuses any other field.
  if (!Najdi(sPole))
    CitaneZoznamu(sPole, pOdkaz);
  Opis(sPole);
  return *this;
}

TSYS_ZaznamPopis::TPole& TSYS_ZaznamPopis::Opis(const QString& s) {
  bZoznamPosledny = false;
  // The member itself is the loop counter. With no match it stops at the old size, which is the
  // index of the entry appended below: with three fields it ends at 3, and the new one becomes
  // aPolia[3]. An index also stays valid when the list grows or the description is copied, unlike
  // a pointer.
  for (nPosledne = 0; nPosledne < aPolia.size(); ++nPosledne)
    if (Rovnake(aPolia[nPosledne].sNazov, s))
      return aPolia[nPosledne];
  aPolia << TPole();
  aPolia.last().sNazov = s.toLower();
  return aPolia.last();
}

TSYS_ZaznamPopis::TPole& TSYS_ZaznamPopis::Posledne() {
  // After Zoznam the current item is an overview column, so a field modifier there is refused
  // instead of silently changing the field described before it.
  if (nPosledne < 0 || bZoznamPosledny)
    throw EKolmar(QStringLiteral("Popis tabuľky %1 nemá pole, ku ktorému by patril údaj !").arg(sTabulka));
  return aPolia[nPosledne];
}

const TSYS_ZaznamPopis::TPole* TSYS_ZaznamPopis::Najdi(const QString& s) const {
  for (const TPole& p : aPolia)
    if (Rovnake(p.sNazov, s))
      return &p;
  return nullptr;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Popis(const QString& sPopis) {
  Posledne().sPopis = sPopis;
  return *this;
}

// A length of 0 means not given: Vlastnosti then takes it from the catalogue, as it does a type
// left Unknown.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Typ(TFieldType nTyp, int nDlzka) {
  TPole& p = Posledne();
  p.nTyp = nTyp;
  p.nDlzka = nDlzka;
  return *this;
}

// The message doubles as the switch: a field with an empty sPovinny is not required. With bOrezat,
// a value of spaces counts as empty too.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Povinny(const QString& sSprava, bool bOrezat) {
  TPole& p = Posledne();
  p.sPovinny = sSprava;
  p.bOrezat = bOrezat;
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Predvolena(const QVariant& vHodnota) {
  Posledne().vPredvolena = vHodnota;
  return *this;
}

// Takes precedence over a value given by Predvolena. The date is read when the new record is
// started, not when the description is built.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::PredvolenyDnes() {
  Posledne().bDnes = true;
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Nekopirovat() {
  Posledne().bNekopirovat = true;
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Volby(const TSYS_ComboColumn& volby, const QString& sInak) {
  TPole& p = Posledne();
  p.volby = volby;
  p.sInak = sInak;
  return *this;
}

// Repeated calls add further filters to the same link. The current field must be a link's column,
// so the call belongs right after Odkaz or after Pole has made that column current again.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Filter(const QString& sFilter, const TSYS_Params& params,
                                          const QStringList& aPoliaFiltra) {
  const QString& sPole = Posledne().sNazov;
  for (TOdkaz& o : aOdkazy)
    if (Rovnake(o.sStlpec, sPole)) {
      for (const QString& s : aPoliaFiltra)
        CheckedIdentifier(s);
      o.aFiltre << TFilter{sFilter, params, aPoliaFiltra};
      return *this;
    }
  throw EKolmar(QStringLiteral("Pole %1 tabuľky %2 nie je odkaz, nemôže mať filter !").arg(sPole, sTabulka));
}

// sStlpec names a column of the lines, not of this table; CitanieSuctov qualifies it with the
// lines' description it is given.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::SucetRiadkov(const QString& sStlpec) {
  Posledne().sSucet = sStlpec;
  return *this;
}

// The one modifier that serves both kinds of item: after Zoznam it sets the format of the overview
// column, otherwise that of the field, which then holds in the card and in the overview.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::Format(const QString& sFormat) {
  if (bZoznamPosledny)
    aZoznam.last().sFormat = sFormat;
  else
    Posledne().sFormat = sFormat;
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Zoznam(const QString& sPole, const QString& sNadpis, int nSirka) {
  const TOdkaz* pOdkaz = nullptr;
  // Called for its refusal of a field the description does not read; the text it returns is built
  // again in CitanieZoznamu. So a column meant for CitajAko must be described as well.
  CitaneZoznamu(sPole, pOdkaz);
  TStlpecZoznamu s;
  s.sPole = sPole;
  s.sNadpis = sNadpis;
  s.nSirka = nSirka;
  aZoznam << s;
  bZoznamPosledny = true;
  return *this;
}

// sModifikator is the caller's own name, used in the message to show which call stands in the
// wrong place of the chain.
TSYS_ZaznamPopis::TStlpecZoznamu& TSYS_ZaznamPopis::PoslednyZoznamu(const char* sModifikator) {
  if (!bZoznamPosledny)
    throw EKolmar(
        QStringLiteral("Popis tabuľky %1: %2 patrí k stĺpcu prehľadu !").arg(sTabulka, QLatin1String(sModifikator)));
  return aZoznam.last();
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Skryty() {
  PoslednyZoznamu("Skryty").bSkryty = true;
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Tucny() {
  PoslednyZoznamu("Tucny").bTucny = true;
  return *this;
}

// Replaces how the overview reads the column; the card's SELECT stays the same. The column then no
// longer brings its link's join with it, so the expression can use that alias only if another
// listed column needs the link.
TSYS_ZaznamPopis& TSYS_ZaznamPopis::CitajAko(const QString& sVyraz) {
  PoslednyZoznamu("CitajAko").sVyraz = sVyraz;
  return *this;
}

// The column that identifies one row for the UPDATE. For lines it differs from Vyber, which gives
// the column that selects all lines of one record.
QString TSYS_ZaznamPopis::Kluc() const {
  switch (nDruh) {
  case TDruh::Riadky: return sCisloObjektu;
  case TDruh::Rocny: return sRok;
  default: return sCisloSubjektu;
  }
}

QString TSYS_ZaznamPopis::Citany(const TStlpec& s) const {
  // Blank text becomes NULL before the cast, so ' 12 ' is read as 12 and '' as no number. The
  // alias gives the expression its column's name back, under which the dataset looks the field up.
  if (s.nPravidlo == TPravidlo::CisloAkoText)
    return QStringLiteral("CAST(NULLIF(trim(%1), '') AS integer) AS %2").arg(Plny(s.sNazov), s.sNazov);
  return Plny(s.sNazov);
}

// What the description states wins and the catalogue fills just the gaps. It returns a copy, so
// the description is not changed, and a field nobody described still gets its type and length if
// the table has such a column.
TSYS_ZaznamPopis::TPole TSYS_ZaznamPopis::Vlastnosti(const QString& sPole, TSYS_Connection* pKatalog) const {
  const TPole* pPole = Najdi(sPole);
  TPole p = pPole ? *pPole : TPole();
  if (!pPole)
    p.sNazov = sPole.toLower();
  if (!pKatalog || (p.nTyp != TFieldType::Unknown && p.nDlzka > 0))
    return p;
  // The column of this table or of a lookup's table that the field reads.
  QString sTabulkaPola = sTabulka, sStlpecPola = p.sNazov;
  for (const TOdkaz& o : aOdkazy)
    for (const QString& s : o.aPolia)
      if (Rovnake(o.sStlpec + QLatin1Char('_') + s, sPole)) {
        // ucet_refer is no column of this table, so its type and length are looked up as refer in
        // the table the link ucet leads to.
        sTabulkaPola = o.sTabulka;
        sStlpecPola = s;
      }
  if (const TSYS_KatalogTabulky::TStlpec* pStlpec =
          TSYS_KatalogTabulky::Nacitaj(*pKatalog, sTabulkaPola).Stlpec(sStlpecPola)) {
    if (p.nTyp == TFieldType::Unknown)
      p.nTyp = pStlpec->nDruh;
    if (p.nDlzka == 0)
      p.nDlzka = pStlpec->nDlzka;
  }
  return p;
}

QList<TSYS_ZaznamPopis::TFilter> TSYS_ZaznamPopis::Filtre(const QString& sOdkaz) const {
  for (const TOdkaz& o : aOdkazy)
    if (Rovnake(o.sStlpec, sOdkaz))
      return o.aFiltre;
  return {};
}

QStringList TSYS_ZaznamPopis::Nekopirovane() const {
  QStringList a;
  for (const TPole& p : aPolia)
    if (p.bNekopirovat)
      a << p.sNazov;
  return a;
}

// Called on the header's description with that of its lines. The sums come back under the header's
// field names, and coalesce makes a record without lines give 0 instead of NULL. With no summed
// field the result is empty and there is nothing to run.
QString TSYS_ZaznamPopis::CitanieSuctov(const TSYS_ZaznamPopis& riadky) const {
  QStringList aSucty;
  for (const TPole& p : aPolia) {
    if (p.sSucet.isEmpty())
      continue;
    aSucty << QStringLiteral("coalesce(sum(%1), 0) AS %2").arg(riadky.Plny(p.sSucet), p.sNazov);
  }
  if (aSucty.isEmpty())
    return {};
  return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :cislo_subjektu")
      .arg(aSucty.join(QStringLiteral(", ")), riadky.sTabulka, riadky.Plny(QStringLiteral("cislo_subjektu")));
}

QList<TSYS_ZaznamPopis::TStlpecZoznamu> TSYS_ZaznamPopis::StlpceZoznamu() const {
  // Works on a copy: an overview column without a heading of its own borrows the field's label,
  // while aZoznam keeps the blank.
  QList<TStlpecZoznamu> a = aZoznam;
  for (TStlpecZoznamu& s : a)
    if (const TPole* p = Najdi(s.sPole); p && s.sNadpis.isEmpty())
      s.sNadpis = p->sPopis;
  return a;
}

QString TSYS_ZaznamPopis::Spojenie(const TOdkaz& o) const {
  // The joined row is named after the column that holds its key.
  return QStringLiteral("  LEFT OUTER JOIN %1 %2 ON %2.%3 = %4").arg(o.sTabulka, o.sStlpec, o.sKluc, Plny(o.sStlpec));
}

// Returns the SELECT in pieces with the condition last, so callers can append an ORDER BY. The
// order of the pieces is fixed: link joins come before aSpojenia, which may refer to their
// aliases.
QStringList TSYS_ZaznamPopis::Citanie(const QString& sPodmienka) const {
  QStringList aCitane{Plny(Kluc())};
  QStringList aSpojene;
  if (nDruh == TDruh::Riadky) {
    aCitane << Plny(sCisloSubjektu) << Plny(sRiadok);
  } else if (nDruh == TDruh::Hlavicka) {
    aCitane << QStringLiteral("subjekty.refer AS refer") << QStringLiteral("subjekty.nazov AS nazov");
    aSpojene << QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ") +
                    Plny(sCisloSubjektu);
  }
  for (const TStlpec& s : aStlpce)
    aCitane << Citany(s);
  for (const TOdkaz& o : aOdkazy) {
    for (const QString& s : o.aPolia)
      aCitane << QStringLiteral("%1.%2 AS %1_%2").arg(o.sStlpec, s);
    aSpojene << Spojenie(o);
  }
  for (const TVyraz& v : aVyrazy)
    aCitane << v.sVyraz + QStringLiteral(" AS ") + v.sPole;
  // The row version of a year's row, as the card compares it.
  if (nDruh == TDruh::Rocny)
    aCitane << QStringLiteral("cast(%1 as bigint) AS ts").arg(Plny(sTS));
  return QStringList{QStringLiteral("SELECT ") + aCitane.join(QStringLiteral(", ")),
                     QStringLiteral("  FROM ") + sTabulka} +
         aSpojene + aSpojenia + QStringList{QStringLiteral(" WHERE ") + sPodmienka};
}

// Gives the SELECT item of one field. An empty result means the field is read in any case and
// needs no item; an undescribed field throws. pOdkaz is set only for a field of a link, and tells
// CitanieZoznamu which join the item depends on.
QString TSYS_ZaznamPopis::CitaneZoznamu(const QString& sPole, const TOdkaz*& pOdkaz) const {
  pOdkaz = nullptr;
  QStringList aCitaneVzdy{Kluc()};
  if (nDruh == TDruh::Hlavicka)
    aCitaneVzdy << sRefer << sNazov;
  else if (nDruh == TDruh::Riadky)
    aCitaneVzdy << sCisloSubjektu << sRiadok;
  else
    aCitaneVzdy << sTS;
  if (aCitaneVzdy.contains(sPole, Qt::CaseInsensitive))
    return QString();
  for (const TStlpec& s : aStlpce)
    if (Rovnake(s.sNazov, sPole))
      return Citany(s);
  for (const TOdkaz& o : aOdkazy)
    for (const QString& s : o.aPolia)
      if (Rovnake(o.sStlpec + QLatin1Char('_') + s, sPole)) {
        pOdkaz = &o;
        return QStringLiteral("%1.%2 AS %1_%2").arg(o.sStlpec, s);
      }
  for (const TVyraz& v : aVyrazy)
    if (Rovnake(v.sPole, sPole))
      return v.sVyraz + QStringLiteral(" AS ") + v.sPole;
  throw EKolmar(QStringLiteral("Pole %1 nie je popísané v tabuľke %2 !").arg(sPole, sTabulka));
}

QStringList TSYS_ZaznamPopis::CitanieZoznamu() const {
  if (nDruh != TDruh::Hlavicka)
    throw EKolmar(QStringLiteral("Prehľad tabuľky %1 sa dá zostaviť len z hlavičky záznamu !").arg(sTabulka));
  QStringList aCitane{Plny(sCisloSubjektu), QStringLiteral("subjekty.refer AS refer"),
                      QStringLiteral("subjekty.nazov AS nazov")};
  // Holds addresses of the entries in aOdkazy, compared by address further down. They stay valid
  // because nothing here changes that list.
  QList<const TOdkaz*> aPotrebne;
  for (const TStlpecZoznamu& s : aZoznam) {
    const TOdkaz* pOdkaz = nullptr;
    const QString sCitane =
        s.sVyraz.isEmpty() ? CitaneZoznamu(s.sPole, pOdkaz) : s.sVyraz + QStringLiteral(" AS ") + s.sPole;
    // Skips what is read anyway and a column listed twice, which would otherwise put two fields of
    // the same name into the result.
    if (!sCitane.isEmpty() && !aCitane.contains(sCitane))
      aCitane << sCitane;
    if (pOdkaz && !aPotrebne.contains(pOdkaz))
      aPotrebne << pOdkaz;
  }
  QStringList aSql{QStringLiteral("SELECT ") + aCitane.join(QStringLiteral(", ")), QStringLiteral("  FROM ") + sTabulka,
                   QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ") +
                       Plny(sCisloSubjektu)};
  // In declaration order, whatever order the columns name them in.
  for (const TOdkaz& o : aOdkazy)
    if (aPotrebne.contains(&o))
      aSql << Spojenie(o);
  // The list is ordered by the overview's data field when it is retrieved.
  return aSql + aSpojenia + QStringList{QStringLiteral(" ORDER BY refer")};
}

// The value a record is loaded by: the year for a year's row, cislo_subjektu for a header and for
// its lines.
QString TSYS_ZaznamPopis::Vyber() const { return nDruh == TDruh::Rocny ? sRok : sCisloSubjektu; }

TSYS_Result TSYS_ZaznamPopis::Nacitaj(TSYS_Connection& c, int nCislo) const {
  // The number is bound as :cislo whatever the kind, so for a year's row nCislo is the year.
  QStringList aSql = Citanie(Plny(Vyber()) + QStringLiteral(" = :cislo"));
  if (nDruh == TDruh::Riadky)
    aSql << QStringLiteral(" ORDER BY ") + Plny(sRiadok);
  return c.Exec(aSql.join(QLatin1Char('\n')), {{QStringLiteral("cislo"), nCislo}});
}

// Checks the whole description against the catalogue before it assigns any SQL, so an exception
// from those checks leaves the dataset as it was. A dataset without a connection gets its SQL
// unchecked and without the casts that need a column type.
void TSYS_ZaznamPopis::Vytvor(TSYS_DataSet& ds) const {
  const TSYS_KatalogTabulky* pKatalog =
      ds.Connection() ? &TSYS_KatalogTabulky::Nacitaj(*ds.Connection(), sTabulka) : nullptr;
  // aZapisane and aHodnoty are parallel: the n-th name takes the n-th value in the INSERT, so
  // whatever is added to one must be added to the other at the same time. aNastav holds the
  // assignments of the UPDATE.
  QStringList aKluc, aZapisane, aHodnoty, aNastav;
  switch (nDruh) {
  case TDruh::Hlavicka:
    aKluc << sCisloSubjektu;
    aZapisane << sCisloSubjektu;
    aHodnoty << QLatin1Char(':') + sCisloSubjektu;
    break;
  case TDruh::Riadky:
    // cislo_objektu is checked and used to find the row, but left out of the written columns, so
    // the INSERT does not supply it.
    aKluc << sCisloSubjektu << sCisloObjektu << sRiadok;
    aZapisane << sCisloSubjektu << sRiadok;
    aHodnoty << QLatin1Char(':') + sCisloSubjektu << QLatin1Char(':') + sRiadok;
    aNastav << sCisloSubjektu + QStringLiteral(" = :") + sCisloSubjektu << sRiadok + QStringLiteral(" = :") + sRiadok;
    break;
  case TDruh::Rocny:
    // ts is here because Citanie reads it for a year's row; neither column is written.
    aKluc << sRok << sTS;
    break;
  }
  if (pKatalog) {
    for (const QString& s : aKluc)
      Over(*pKatalog, s);
    for (const TOdkaz& o : aOdkazy) {
      const TSYS_KatalogTabulky& k = TSYS_KatalogTabulky::Nacitaj(*ds.Connection(), o.sTabulka);
      Over(k, o.sKluc);
      for (const QString& s : o.aPolia)
        Over(k, s);
    }
  }
  for (const TStlpec& s : aStlpce) {
    const TSYS_KatalogTabulky::TStlpec* pStlpec = pKatalog ? &Over(*pKatalog, s.sNazov) : nullptr;
    // An explicit rule stands; Katalog is replaced by what the column's type calls for. A NOT NULL
    // numeric column suma that is no link gets Nula, and its assignment becomes suma =
    // COALESCE(CAST(:suma AS numeric), 0).
    const TPravidlo n = s.nPravidlo != TPravidlo::Katalog || !pStlpec ? s.nPravidlo : PodlaKatalogu(*pStlpec);
    const QString sHodnota = Hodnota(s.sNazov, n, pStlpec);
    aZapisane << s.sNazov;
    aHodnoty << sHodnota;
    aNastav << s.sNazov + QStringLiteral(" = ") + sHodnota;
  }
  // A header without columns of its own rewrites its key: its save changes only the register row.
  if (aNastav.isEmpty())
    aNastav << Kluc() + QStringLiteral(" = :") + Kluc();
  // Lines are read by their record, a header by itself, a year's row by its year.
  const QString sVyber = Vyber();
  ds.SQL = Citanie(Plny(sVyber) + QStringLiteral(" = :") + sVyber);
  if (nDruh == TDruh::Riadky)
    ds.SQL << QStringLiteral(" ORDER BY ") + Plny(sRiadok);
  // A year's row is made by the opening of its year, never by its card.
  ds.InsertSQL = nDruh == TDruh::Rocny ? QStringList()
                                       : QStringList{QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                         .arg(sTabulka, aZapisane.join(QStringLiteral(", ")),
                                                              aHodnoty.join(QStringLiteral(", ")))};
  // The row is found by the key's OLD_ value, the one from before the edit, not by the parameter
  // that carries the new one.
  ds.ModifySQL = QStringList{QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3")
                                 .arg(sTabulka, aNastav.join(QStringLiteral(", ")), Kluc())};
  ZobrazPoOtvoreni(ds);
}

void TSYS_ZaznamPopis::Zobraz(TSYS_DataSet& ds, bool bZoznam) const {
  for (const TPole& p : aPolia) {
    // A missing field is normal here: the overview reads just its listed columns, and the same
    // description serves both.
    TSYS_Field* f = ds.FindField(p.sNazov);
    if (!f)
      continue;
    if (!p.sPopis.isEmpty())
      f->DisplayLabel = p.sPopis;
    if (!p.sFormat.isEmpty())
      f->DisplayFormat = p.sFormat;
    // The handler takes its own copies of the choices and the substitute text, as it is called
    // long after this loop has ended.
    if (p.volby)
      f->OnGetText = [volby = *p.volby, sInak = p.sInak](const TSYS_Field&, const QVariant& v) {
        return TextVolby(volby, sInak, v);
      };
    // Marks the field on the dataset itself; Nekopirovane gives the same fields as a list of
    // names.
    if (p.bNekopirovat)
      f->Tag = -1;
  }
  // Runs after the fields' own formats so that the overview column's format wins. The test asks
  // whether a format was set, not whether it is empty, so Format with an empty text after Zoznam
  // removes the field's format in the overview.
  if (bZoznam)
    for (const TStlpecZoznamu& s : aZoznam)
      if (TSYS_Field* f = ds.FindField(s.sPole); f && s.sFormat)
        f->DisplayFormat = *s.sFormat;
}

void TSYS_ZaznamPopis::ZobrazPoOtvoreni(TSYS_DataSet& ds, bool bZoznam) const {
  const bool bPolia = std::any_of(aPolia.begin(), aPolia.end(), [](const TPole& p) {
    return !p.sPopis.isEmpty() || !p.sFormat.isEmpty() || p.volby || p.bNekopirovat;
  });
  const bool bStlpce =
      bZoznam && std::any_of(aZoznam.begin(), aZoznam.end(), [](const TStlpecZoznamu& s) { return bool(s.sFormat); });
  // A dataset with nothing to show keeps its AfterOpen untouched.
  if (!bPolia && !bStlpce)
    return;
  // Captures a copy of the description, which may be a temporary gone by the time the dataset
  // opens. The handler set before is kept and runs last, so it finds the labels and formats in
  // place and can still change them.
  ds.AfterOpen = [popis = *this, bZoznam, fPred = ds.AfterOpen](TSYS_DataSet& d) {
    popis.Zobraz(d, bZoznam);
    if (fPred)
      fPred(d);
  };
}

// Uses FieldByName where Zobraz uses FindField: a default belongs to a field the card's dataset
// must have.
void TSYS_ZaznamPopis::Predvolene(TSYS_DataSet& ds) const {
  for (const TPole& p : aPolia)
    if (p.bDnes)
      ds.FieldByName(p.sNazov).SetAsDate(SYS_Global->GetCurDate());
    else if (p.vPredvolena.isValid())
      ds.FieldByName(p.sNazov).SetValue(p.vPredvolena);
}

// Goes through the fields in the order they were described and stops at the first empty one, so
// that order decides which message the user sees first.
std::optional<TSYS_ZaznamPopis::TNevyplneny> TSYS_ZaznamPopis::Nevyplneny(const TSYS_DataSet& ds) const {
  for (const TPole& p : aPolia) {
    if (p.sPovinny.isEmpty())
      continue;
    const TSYS_Field& f = ds.FieldByName(p.sNazov);
    // For a link 0 means nothing chosen, so it counts as empty; in an ordinary number 0 is a
    // filled-in value and passes.
    const bool bOdkaz =
        std::any_of(aOdkazy.begin(), aOdkazy.end(), [&](const TOdkaz& o) { return Rovnake(o.sStlpec, p.sNazov); });
    const QString s = f.AsString();
    if (f.IsNull() || (p.bOrezat ? s.trimmed() : s).isEmpty() || (bOdkaz && f.AsLargeInt() == 0))
      return TNevyplneny{p.sNazov, p.sPovinny};
  }
  return std::nullopt;
}

// A sum is recognised by its format, sFormatSumy. Computed fields and those of links are left out
// even with that format, since they are not saved from here.
QStringList TSYS_ZaznamPopis::Sumy() const {
  QStringList a;
  for (const TPole& p : aPolia)
    if (p.sFormat == sFormatSumy &&
        std::any_of(aStlpce.begin(), aStlpce.end(), [&](const TStlpec& s) { return Rovnake(s.sNazov, p.sNazov); }))
      a << p.sNazov;
  return a;
}

bool TSYS_ZaznamPopis::VCentoch(const QVariant& v) {
  if (v.isNull())
    return true;
  // A value that is already Currency is taken directly; anything else goes through its text. Text
  // that does not parse passes, as this check judges only the decimal places of a valid amount.
  const std::optional<Currency> c =
      v.metaType() == QMetaType::fromType<Currency>() ? std::optional<Currency>(v.value<Currency>())
                                                       : Currency::Parse(v.toString());
  // The remainder shows digits below a cent: a raw value of 1234500 leaves 0 and passes, 1234550
  // leaves 50 and is refused. It works for negative amounts too, as only a zero remainder is asked
  // for.
  return !c || c->Raw() % 100 == 0;
}

// Reports in the same form as Nevyplneny, field name and message, so a caller can treat both
// refusals alike.
std::optional<TSYS_ZaznamPopis::TNevyplneny> TSYS_ZaznamPopis::ViacAkoCenty(const TSYS_DataSet& ds) const {
  for (const QString& s : Sumy())
    if (!VCentoch(ds.FieldByName(s).Value()))
      return TNevyplneny{s, sViacAkoCenty};
  return std::nullopt;
}
