#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class TSYS_Connection;
class TSYS_DataSet;

// One description of a record of one table: the table, its own columns and the
// lookups of its columns, what each field is (label, type and length, whether it
// must be filled, its value in a new row, whether a copy takes it, how it is
// shown) and the columns of the record's overview. The dataset's SELECT, INSERT and
// UPDATE follow from it, every value bound as a parameter, and so does the list
// SELECT of the overview.
//
// A record's header (Hlavicka) is keyed by cislo_subjektu and reads the register's
// code and name (refer, nazov) along; a record's lines (Riadky) are keyed by
// cislo_objektu, belong to the record cislo_subjektu and are read in the order of
// their number riadok; a year's row (Rocny) is the one row its table keeps per
// year, keyed by rok and guarded by its own column ts.
//
// What an empty value is stored as comes from the column's rule: a number column
// that is the only column of a foreign key stores 0 as NULL (0 references
// nothing), any other NOT NULL number column stores NULL as 0, every other column
// stores the value as it is. The rules are taken from the database's catalogue
// unless a column is declared with one of its own.
//
// Stlpec, Odkaz, Vyraz and Pole name the field the modifiers after them describe
// (Popis, Typ, Povinny ...); Zoznam names the overview column that Format, Suma,
// Skryty, Tucny and CitajAko after it describe:
//   Hlavicka("ksz.doklady").Stlpec("datum").Popis("Dátum").Povinny("Dátum je povinný údaj !")
//       .Stlpec("suma").Suma().Zoznam("refer", "Doklad", 90).Zoznam("datum", {}, 80)
class TSYS_ZaznamPopis {
public:
  enum class TPravidlo {
    Katalog, // by the column's declaration in the database
    Hodnota, // the value as it is
    Nula,    // an empty value is stored as 0 (number columns)
    Null,    // 0 or an empty text is stored as NULL
    // A whole number kept in a text column: read as a number (a text of blanks
    // alone as NULL), written as its digits, NULL as NULL.
    CisloAkoText,
  };

  // What the description says of one field.
  struct TPole {
    QString sNazov;
    QString sPopis;                          // the label
    TFieldType nTyp = TFieldType::Unknown;   // declared, else from the catalogue
    int nDlzka = 0;                          // of a text; declared, else from the catalogue
    QString sPovinny;                        // the message when it is empty; empty: it may be
    bool bOrezat = false;                    // blanks alone count as empty
    QVariant vPredvolena;                    // the value of a new row; invalid: none
    bool bDnes = false;                      // a new row takes the working date
    bool bNekopirovat = false;               // a copy of the record never takes it
    QString sFormat;                         // the display format
    std::optional<TSYS_ComboColumn> volby;   // shown as the text of its code
    QString sInak;                           // the text of a value that is no code
    QString sSucet;                          // a header's total: the lines' column summed
  };
  // A condition of a lookup's pick, as TSYS_BaseForm::AddFilterCiselnik takes it;
  // the parameters aPolia take the values of the record's fields of their names
  // when the pick runs.
  struct TFilter {
    QString sFilter;
    TSYS_Params params;
    QStringList aPolia;
  };
  // A column of the overview's grid.
  struct TStlpecZoznamu {
    QString sPole, sNadpis; // the caption is the field's label unless given
    int nSirka = 100;
    bool bSkryty = false, bTucny = false;
    std::optional<QString> sFormat; // the overview's own format in place of the field's
    QString sVyraz;                 // the overview's own reading of the field; empty: the description's
  };
  // A required field that is empty.
  struct TNevyplneny {
    QString sPole, sSprava;
  };

  static TSYS_ZaznamPopis Hlavicka(const QString& sTabulka);
  static TSYS_ZaznamPopis Riadky(const QString& sTabulka);
  static TSYS_ZaznamPopis Rocny(const QString& sTabulka);

  // Columns of the table written and read by their own names.
  TSYS_ZaznamPopis& Stlpce(const QStringList& aStlpce);
  TSYS_ZaznamPopis& Stlpec(const QString& sStlpec, TPravidlo nPravidlo = TPravidlo::Katalog);
  // A column holding the key of a row of sTabulka: written as a column, and that
  // row's aPolia read along as <column>_<field> (by default the register's
  // <column>_refer and <column>_nazov).
  TSYS_ZaznamPopis& Odkaz(const QString& sStlpec, const QString& sTabulka = QStringLiteral("ksz.subjekty"),
                          const QString& sKluc = QStringLiteral("cislo_subjektu"),
                          const QStringList& aPolia = {QStringLiteral("refer"), QStringLiteral("nazov")});
  // A field only read: the SQL expression sVyraz over the table's columns (named
  // with the table's name) and the joined rows.
  TSYS_ZaznamPopis& Vyraz(const QString& sPole, const QString& sVyraz);
  // A join line the reading adds after the lookups, for the expressions.
  TSYS_ZaznamPopis& Spojenie(const QString& sSpojenie);
  // A field read anyway (the register's refer, nazov, the key) or declared before,
  // to be described by the modifiers that follow.
  TSYS_ZaznamPopis& Pole(const QString& sPole);

  // The modifiers of the field named last.
  TSYS_ZaznamPopis& Popis(const QString& sPopis);
  TSYS_ZaznamPopis& Typ(TFieldType nTyp, int nDlzka = 0);
  TSYS_ZaznamPopis& Povinny(const QString& sSprava, bool bOrezat = false);
  TSYS_ZaznamPopis& Predvolena(const QVariant& vHodnota);
  // A new row takes the session's working date (the date the user works on, which
  // a constant default cannot give).
  TSYS_ZaznamPopis& PredvolenyDnes();
  TSYS_ZaznamPopis& Nekopirovat();
  TSYS_ZaznamPopis& Volby(const TSYS_ComboColumn& volby, const QString& sInak = QString());
  // A condition of the pick of the lookup named last, its values bound: params as
  // given, aPolia from the record's fields of those names as they stand at the pick.
  TSYS_ZaznamPopis& Filter(const QString& sFilter, const TSYS_Params& params = {}, const QStringList& aPolia = {});
  // The display format of the field or, after Zoznam, of the overview column; Suma:
  // an amount, with its two decimals.
  TSYS_ZaznamPopis& Format(const QString& sFormat);
  TSYS_ZaznamPopis& Suma() { return Format(sFormatSumy); }
  static inline const QString sFormatSumy = QStringLiteral(",0.00");
  // A header's field that holds a total of the record's lines: the sum of the lines'
  // column sStlpec, 0 for none. The document's record counts it with each save
  // that writes lines or a new record and each deletion of a line, in one statement
  // for all its totals, before the save's FBeforeUpdate and the deletion's
  // FAfterDeletePolozka.
  TSYS_ZaznamPopis& SucetRiadkov(const QString& sStlpec);

  // The overview's columns in their order: fields the description reads (its own
  // columns, a lookup's <column>_<field>, expressions, the register's fields).
  TSYS_ZaznamPopis& Zoznam(const QString& sPole, const QString& sNadpis = QString(), int nSirka = 100);
  TSYS_ZaznamPopis& Skryty();
  TSYS_ZaznamPopis& Tucny();
  // The overview reads the field as the SQL expression sVyraz over the table's
  // columns, where its list shows what the record does not hold.
  TSYS_ZaznamPopis& CitajAko(const QString& sVyraz);

  bool Prazdny() const { return sTabulka.isEmpty(); }
  const QString& Tabulka() const { return sTabulka; }

  // Field sPole as described; the type and length not declared come from the
  // catalogue through connection pKatalog when one is given. An undescribed field
  // gives only its name.
  TPole Vlastnosti(const QString& sPole, TSYS_Connection* pKatalog = nullptr) const;
  // The lookup sOdkaz's conditions, in declaration order.
  QList<TFilter> Filtre(const QString& sOdkaz) const;
  // The fields a copy of the record never takes.
  QStringList Nekopirovane() const;
  // The overview's columns, captions completed from the labels.
  QList<TStlpecZoznamu> StlpceZoznamu() const;
  // The SELECT of the header's totals (SucetRiadkov) over the lines riadky describes,
  // one row with a column per total named after its field, for the record of the
  // parameter cislo_subjektu; empty when the header has no totals.
  QString CitanieSuctov(const TSYS_ZaznamPopis& riadky) const;

  // The SELECT of the rows that meet sPodmienka (columns named with the table's
  // name, the register row as "subjekty"), without an order.
  QStringList Citanie(const QString& sPodmienka) const;
  // The overview's SELECT of a header: the key, the register's code and name and the
  // fields its columns name, joined to the register and to the lookups those fields
  // need, ordered by refer. A column naming a field not described raises EKolmar.
  QStringList CitanieZoznamu() const;
  // The rows of record nCislo as the description reads them, through connection c:
  // a header's row, a record's lines in their order, a year's row (nCislo the year).
  TSYS_Result Nacitaj(TSYS_Connection& c, int nCislo) const;
  // Puts SQL, InsertSQL and ModifySQL into ds (a year's row: SQL and ModifySQL), and
  // has ds show its fields as described after each open (Zobraz before the
  // AfterOpen set so far). The columns are checked against the catalogue of the
  // dataset's connection: a column the table lacks raises EKolmar naming the column
  // and the table. Without a connection (a form that is never saved) the statements
  // bind the values as they are.
  void Vytvor(TSYS_DataSet& ds) const;

  // Shows ds's fields as described: label, display format, the choices' texts;
  // the fields never copied get Tag -1. With bZoznam the overview columns' own
  // formats win.
  void Zobraz(TSYS_DataSet& ds, bool bZoznam = false) const;
  // Has ds run Zobraz after each open, before the AfterOpen it has so far.
  void ZobrazPoOtvoreni(TSYS_DataSet& ds, bool bZoznam = false) const;
  // Puts the described values into the fields of ds's new row (being inserted).
  void Predvolene(TSYS_DataSet& ds) const;
  // The first required field of ds's current row that is empty, in declaration
  // order: a text without characters (without any but blanks when so declared), a
  // NULL, or a lookup's 0.
  std::optional<TNevyplneny> Nevyplneny(const TSYS_DataSet& ds) const;
  // An amount is kept to the cent: the own columns described as amounts (Suma)
  // refuse a value with more than two decimals, whoever writes them.
  static inline const QString sViacAkoCenty = QStringLiteral("Suma môže mať najviac dve desatinné miesta !");
  QStringList Sumy() const;
  // The first of them in ds's current row with more than two decimals (message
  // sViacAkoCenty).
  std::optional<TNevyplneny> ViacAkoCenty(const TSYS_DataSet& ds) const;
  // Value v (NULL, an amount or a number) has at most two decimals.
  static bool VCentoch(const QVariant& v);

private:
  enum class TDruh { Hlavicka, Riadky, Rocny };
  struct TStlpec {
    QString sNazov;
    TPravidlo nPravidlo = TPravidlo::Katalog;
  };
  struct TOdkaz {
    QString sStlpec, sTabulka, sKluc;
    QStringList aPolia;
    QList<TFilter> aFiltre;
  };
  struct TVyraz {
    QString sPole, sVyraz;
  };

  QString Kluc() const;  // cislo_subjektu, cislo_objektu or rok
  QString Citany(const TStlpec& s) const; // the SELECT item of an own column
  QString Vyber() const; // what the record's rows are read by: cislo_subjektu or rok
  QString Plny(const QString& s) const { return sTabulka + QLatin1Char('.') + s; }
  // The description of field s, made when it has none yet; it becomes the one the
  // modifiers describe.
  TPole& Opis(const QString& s);
  TPole& Posledne();
  const TPole* Najdi(const QString& s) const;
  TStlpecZoznamu& PoslednyZoznamu(const char* sModifikator);
  // What a field of the overview reads: the list's SELECT item and the lookup it
  // needs (null for none); raises EKolmar for a field not described.
  QString CitaneZoznamu(const QString& sPole, const TOdkaz*& pOdkaz) const;
  QString Spojenie(const TOdkaz& o) const;

  QString sTabulka;
  TDruh nDruh = TDruh::Hlavicka;
  QList<TStlpec> aStlpce;
  QList<TOdkaz> aOdkazy;
  QList<TVyraz> aVyrazy;
  QStringList aSpojenia;
  QList<TPole> aPolia; // every field described, in declaration order
  qsizetype nPosledne = -1; // the one the modifiers describe
  QList<TStlpecZoznamu> aZoznam;
  bool bZoznamPosledny = false; // the modifiers describe the overview column named last
};
