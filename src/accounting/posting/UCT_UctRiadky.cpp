/*
 * Collects the journal lines of a document in a work table, merges them and writes them to the
 * journal. Pridaj checks a line, lets Strana examine each side against its account and only then
 * has Zapis append it. Zluc rebuilds the table with equal ordinary lines added together, and
 * UlozDennik turns each remaining row into one journal record. The table is shared by all these
 * steps and by the posting dialog, so it must be emptied with Vyprazdni before unrelated lines are
 * collected. Accounts, codes and the journal record come from the run in beh.
 */
#include "accounting/posting/UCT_UctRiadky.h"

#include "accounting/posting/UCT_UctovanieBeh.h"
#include "accounting/rules/UCT_Rozmer.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QVector>

namespace {

const QString sZ = QStringLiteral("Z");

// The dimensions in the order a line's check asks for them.
const QList<TUCT_Rozmer>& Rozmery() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOTZSPK");
  return a;
}

// The field of side sStrana ("MD", "DAL") for column sPole in the work table.
QString Pole(const QString& sStrana, const QString& sPole) { return sStrana + QLatin1Char('_') + sPole.toUpper(); }

} // namespace

namespace {
// The dimension columns of both sides, as StlpceStrany names them: the same for every
// document, named once.
const QStringList& StlpceOboch() {
  // The list is used twice, as the main part of the merge key in Zluc and as the columns copied in
  // UlozDennik. The _REFER columns are not in it, so the shown codes neither split lines nor reach
  // the journal.
  static const QStringList a =
      TUCT_UctRiadky::StlpceStrany(QStringLiteral("MD")) + TUCT_UctRiadky::StlpceStrany(QStringLiteral("DAL"));
  return a;
}
} // namespace

QStringList TUCT_UctRiadky::StlpceStrany(const QString& sStrana) {
  // The account comes first, "MD_UCET" for the side "MD", and the dimensions follow in the order
  // of Vsetky.
  QStringList a{Pole(sStrana, QStringLiteral("ucet"))};
  for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky())
    a << Pole(sStrana, r.Pole());
  return a;
}

// Reads a side from any source, as fPole alone knows where the values are; it is asked for names
// such as "MD_ucet". A null value becomes 0 or an empty text, that is, an empty dimension.
TUctStrana TUCT_UctRiadky::CitajStranu(const QString& sStrana,
                                       const std::function<QVariant(const QString&)>& fPole) {
  const auto pole = [&](const QString& s) { return fPole(sStrana + QLatin1Char('_') + s); };
  TUctStrana st;
  st.nUcet = pole(QStringLiteral("ucet")).toInt();
  for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky()) {
    const QVariant v = pole(r.Pole());
    if (r.JeText())
      st.sParznak = v.toString();
    else
      st.*r.pCislo = v.toInt();
  }
  return st;
}

TUCT_UctRiadky::TUCT_UctRiadky(TUCT_UctovanieBeh& b) : beh(b) {
  tblUctRiadok.AddField(QStringLiteral("CISLO_SUBJEKTU"), TFieldType::Integer);
  tblUctRiadok.AddField(QStringLiteral("RIADOK"), TFieldType::Integer);
  // A looked-up column has its code beside it for the posting dialog; the pairing
  // symbol is typed.
  const auto odkaz = [this](const QString& sPole) {
    // Both columns are always added together: the dialog finds the code by adding _REFER to the
    // number's name.
    tblUctRiadok.AddField(sPole, TFieldType::Integer);
    tblUctRiadok.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
  };
  for (const QString& sStrana : {QStringLiteral("MD"), QStringLiteral("DAL")}) {
    odkaz(Pole(sStrana, QStringLiteral("ucet")));
    for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky())
      if (r.JeText())
        tblUctRiadok.AddField(Pole(sStrana, r.Pole()), TFieldType::String, 10);
      else
        odkaz(Pole(sStrana, r.Pole()));
  }
  tblUctRiadok.AddField(QStringLiteral("SUMA"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblUctRiadok.AddField(QStringLiteral("DATUM"), TFieldType::DateTime);
  tblUctRiadok.AddField(QStringLiteral("D_ODOVZD"), TFieldType::DateTime);
  tblUctRiadok.AddField(QStringLiteral("PREVZATY"), TFieldType::String, 1);
  tblUctRiadok.AddField(QStringLiteral("TYP_RIADKU"), TFieldType::String, 1);
  tblUctRiadok.AddField(QStringLiteral("MESIAC"), TFieldType::Integer);
  tblUctRiadok.CreateDataSet();
}

QString TUCT_UctRiadky::Doklad(int n) {
  // Remembers the last document only, which is enough for lines that arrive document by document.
  // Zero means nothing is remembered and cannot match a real one, because Pridaj refuses numbers
  // below 1 beforehand.
  if (n != nDoklad) {
    sDoklad = beh.Refer(n);
    nDoklad = n;
  }
  return sDoklad;
}

// Checks one side and also changes it, as dimensions the account does not need are removed from s.
// Without bKontrola a missing account or dimension is let through, but the account's validity is
// still examined and the unneeded dimensions are still removed.
void TUCT_UctRiadky::Strana(const QString& sStrana, TUctStrana& s, const TUctRiadok& r, bool bKontrola,
                            const QString& sT) {
  const bool bMD = sStrana == QLatin1String("MD");
  if (s.nUcet == 0 && bKontrola)
    throw EKolmar(QStringLiteral("Doklad \"") + sT + QStringLiteral("\" - strana ") + sStrana +
                  QStringLiteral(" nemá vyplnený účet !"));
  const TUCT_UctovanieBeh::TUcet u = beh.Ucet(s.nUcet);
  if (s.nUcet != 0) {
    const int nRok = SYS_Global->sRok.toInt();
    // An open limit is replaced by the working year and so never excludes it. In 2024 an account
    // with limits 2020 and 0 is valid; one with 0 and 2022 is not, since 2024 is past 2022.
    const int nOd = u.nOd < 1 ? nRok : u.nOd, nDo = u.nDo < 1 ? nRok : u.nDo;
    if (!u.bExistuje || nRok < nOd || nRok > nDo) {
      const QString sZaciatok = QStringLiteral("Účet \"") + u.sText + QStringLiteral("\" účtovného rozvrhu pre rok ") +
                                SYS_Global->sRok;
      // An invalid debit account is reported as a failure, an invalid credit one only as a warning
      // with advice.
      if (bMD)
        SYS_Error->SetFail(sZaciatok + QStringLiteral(" nie je platný ! Zaúčtovanie dokladu nie je povolené !"));
      else
        SYS_Error->SetWarning(sZaciatok +
                              QStringLiteral(" nie je platný ! Odporúčané je doklad stornovať a zaúčtovať na iný účet."));
    }
  }
  for (const TUCT_Rozmer& d : Rozmery()) {
    const bool bPovinny = d.JePovinny(u.sAnalytika);
    const bool bPrazdny = d.Prazdny(s);
    if (bPovinny && bPrazdny && bKontrola)
      throw EKolmar(QStringLiteral("Doklad \"") + sT + QStringLiteral("\" - pre stranu ") + sStrana + QLatin1Char(' ') +
                    d.Nazov() + QStringLiteral(" je povinný údaj !"));
    // A reversal keeps even the dimensions its account does not require.
    if (!bPovinny && !bPrazdny && !r.bStorno)
      d.Zrus(s);
  }
}

void TUCT_UctRiadky::NacitajUcty(const QList<TUctRiadok>& aRiadky) {
  // Gathers both sides of all lines so that the run gets the accounts in one request; zeros and
  // repeated numbers are passed on as they are.
  QList<int> aUcty;
  for (const TUctRiadok& r : aRiadky)
    aUcty << r.md.nUcet << r.dal.nUcet;
  beh.NacitajUcty(aUcty);
}

// Appending is the last step, so a line refused by an exception leaves the table as it was.
void TUCT_UctRiadky::Pridaj(const TUctRiadok& riadokIn, bool bKontrola) {
  // The work is done on a copy: Strana may remove dimensions, and the caller's line must not
  // change.
  TUctRiadok r = riadokIn;
  // Trimmed before the checks, so that a pairing symbol made only of blanks is an empty text when
  // its dimension is tested.
  r.md.sParznak = r.md.sParznak.trimmed();
  r.dal.sParznak = r.dal.sParznak.trimmed();
  // The number and the line are tested before sT is put together, as that text looks up the
  // document by its number.
  if (r.nDoklad < 1)
    throw EKolmar(QStringLiteral("Vnútorná chyba - číslo prvotného dokladu je nulové !"));
  if (r.nRiadok < 1)
    throw EKolmar(QStringLiteral("Vnútorná chyba - číslo riadku je nulové !"));
  const QString sT = Doklad(r.nDoklad) + QStringLiteral(" r. ") + QString::number(r.nRiadok);
  if (!r.dDatum.isValid())
    throw EKolmar(QStringLiteral("Doklad \"") + sT + QStringLiteral("\" - nie je vyplnený dátum dokladu !"));
  Strana(QStringLiteral("MD"), r.md, r, bKontrola, sT);
  Strana(QStringLiteral("DAL"), r.dal, r, bKontrola, sT);
  Zapis(r);
}

void TUCT_UctRiadky::Zapis(const TUctRiadok& r) {
  const QString sMes = SYS_Global->sUctMes.trimmed();
  // A set accounting month takes precedence over the date: with sUctMes "3" a line dated 15 May
  // goes to month 3, with "" or "0" to month 5.
  const int nMesiac = !sMes.isEmpty() && sMes != QLatin1String("0") ? sMes.toInt() : r.dDatum.date().month();
  TSYS_DataSet& t = tblUctRiadok;
  t.Append();
  t.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).SetAsInteger(r.nDoklad);
  t.FieldByName(QStringLiteral("RIADOK")).SetAsInteger(r.nRiadok);
  for (const auto& [sStrana, s] : {std::pair{QStringLiteral("MD"), &r.md}, std::pair{QStringLiteral("DAL"), &r.dal}}) {
    t.FieldByName(sStrana + QStringLiteral("_UCET")).SetAsInteger(s->nUcet);
    for (const TUCT_Rozmer& d : TUCT_Rozmer::Vsetky()) {
      TSYS_Field& f = t.FieldByName(Pole(sStrana, d.Pole()));
      // An empty dimension is stored as null here; Zluc treats null and 0 as equal.
      if (d.Prazdny(*s))
        f.Clear();
      else
        f.SetValue(d.Hodnota(*s));
    }
  }
  t.FieldByName(QStringLiteral("SUMA")).SetAsCurrency(r.nSuma);
  t.FieldByName(QStringLiteral("DATUM")).SetAsDateTime(r.dDatum);
  QDateTime dTeraz = QDateTime::currentDateTime();
  // Seconds are cut off: 14:35:42 is stored as 14:35:00.
  dTeraz.setTime(QTime(dTeraz.time().hour(), dTeraz.time().minute()));
  t.FieldByName(QStringLiteral("D_ODOVZD")).SetAsDateTime(dTeraz);
  t.FieldByName(QStringLiteral("PREVZATY")).SetAsString(QStringLiteral("N"));
  // The type decides what happens in Zluc, where only lines of type sZ are merged and reversals
  // stay as they are.
  t.FieldByName(QStringLiteral("TYP_RIADKU")).SetAsString(r.bStorno ? QStringLiteral("S") : sZ);
  t.FieldByName(QStringLiteral("MESIAC")).SetAsInteger(nMesiac);
  t.Post();
}

// Adds up ordinary lines with the same accounts, dimensions, date and document. Two lines of
// 100.00 and 50.00 become one of 150.00, which keeps the line number and other columns of the
// first; 100.00 and -100.00 cancel out and disappear. After false the table may be only partly
// rebuilt and must not be saved.
bool TUCT_UctRiadky::Zluc() {
  try {
    TSYS_DataSet& t = tblUctRiadok;
    const int nPolia = t.FieldCount();
    QStringList aKluc = StlpceOboch();
    aKluc << QStringLiteral("DATUM") << QStringLiteral("CISLO_SUBJEKTU");
    QList<int> aKlucIdx;
    for (const QString& s : aKluc)
      aKlucIdx << t.FieldByName(s).Index();
    const int nSuma = t.FieldByName(QStringLiteral("SUMA")).Index();
    const int nTyp = t.FieldByName(QStringLiteral("TYP_RIADKU")).Index();
    // Empty values compare as 0 or as the empty text.
    const auto kluc = [&](const QVector<QVariant>& row) {
      QVector<QVariant> k;
      for (int i : aKlucIdx) {
        const TSYS_Field& f = t.Field(i);
        if (f.DataType() == TFieldType::String)
          k << (row[i].isNull() ? QString() : row[i].toString());
        else if (f.DataType() == TFieldType::Integer)
          k << (row[i].isNull() ? 0 : row[i].toInt());
        else
          k << row[i];
      }
      return k;
    };
    QList<QVector<QVariant>> aOstatne;
    struct TZlucena {
      QVector<QVariant> aKluc;
      QVector<QVariant> aRow;
      Currency nSuma;
    };
    QList<TZlucena> aZlucene;
    for (t.First(); !t.Eof(); t.Next()) {
      QVector<QVariant> row(nPolia);
      for (int i = 0; i < nPolia; ++i)
        row[i] = t.Field(i).Value();
      // Everything but ordinary lines is set aside whole and comes back unchanged, ahead of the
      // merged lines.
      if (row[nTyp].toString() != sZ) {
        aOstatne << row;
        continue;
      }
      const QVector<QVariant> k = kluc(row);
      const Currency nRiadok = t.Field(nSuma).AsCurrency();
      auto it = std::find_if(aZlucene.begin(), aZlucene.end(), [&](const TZlucena& z) { return z.aKluc == k; });
      if (it != aZlucene.end())
        it->nSuma += nRiadok;
      else
        aZlucene.append({k, row, nRiadok});
    }
    // All rows have been copied into the two lists by now, so the table can be created anew and
    // filled from them.
    t.Close();
    t.CreateDataSet();
    const auto pridaj = [&](const QVector<QVariant>& row) {
      t.Append();
      for (int i = 0; i < nPolia; ++i)
        t.Field(i).SetValue(row[i]);
      t.Post();
    };
    for (const auto& row : aOstatne)
      pridaj(row);
    // A column index, which hides the member of the same name inside this block.
    const int nDoklad = t.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).Index();
    for (const TZlucena& z : aZlucene) {
      if (z.aRow[nDoklad].toInt() == 0 || z.nSuma == Currency(0))
        continue;
      QVector<QVariant> row = z.aRow;
      // Dimensions go back as numbers: an empty one is 0 from here on.
      for (int j = 0; j < aKlucIdx.size(); ++j)
        if (t.Field(aKlucIdx[j]).DataType() == TFieldType::Integer)
          row[aKlucIdx[j]] = z.aKluc[j];
      // The copied row still holds the first line's amount. It is emptied, and the total is
      // written through SetAsCurrency once the row exists.
      row[nSuma] = QVariant();
      pridaj(row);
      t.Edit();
      t.Field(nSuma).SetAsCurrency(z.nSuma);
      t.Post();
    }
    t.First();
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri zlúčení účtovných dokladov !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// Writes the rows one by one through the run's single journal record. A failed step throws into
// the common handler, which reports it and returns false; the rows saved before it are then up to
// the document's transaction.
bool TUCT_UctRiadky::UlozDennik() {
  try {
    TSYS_Zaznam& z = beh.Dennik();
    TSYS_DataSet& t = tblUctRiadok;
    TSYS_DataSet& h = z.Hlavicka;
    const QStringList& aStlpce = StlpceOboch();
    // The lines' register rows then go without waiting for their numbers.
    SYS_ConnectionForm->RezervujCisla(t.RecordCount());
    for (t.First(); !t.Eof(); t.Next()) {
      // Each row starts from a reset record, so nothing of the previous line is carried into the
      // next.
      if (!z.FReset(nZlozkaDennika))
        throw EKolmar(QStringLiteral("Chyba pri aktualizácií denníka !"));
      h.FieldByName(QStringLiteral("prv_doklad")).SetAsInteger(t.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger());
      h.FieldByName(QStringLiteral("prv_riadok")).SetAsInteger(t.FieldByName(QStringLiteral("RIADOK")).AsInteger());
      for (const QString& s : aStlpce) {
        const TSYS_Field& f = t.FieldByName(s);
        // The typed dimension is stored trimmed, the others as numbers.
        if (f.DataType() == TFieldType::String)
          h.FieldByName(s).SetAsString(f.AsString().trimmed());
        else
          h.FieldByName(s).SetAsInteger(f.AsInteger());
      }
      h.FieldByName(QStringLiteral("suma")).SetAsCurrency(t.FieldByName(QStringLiteral("SUMA")).AsCurrency());
      for (const char* s : {"DATUM", "D_ODOVZD"})
        h.FieldByName(s).SetValue(t.FieldByName(s).Value());
      for (const char* s : {"PREVZATY", "TYP_RIADKU"})
        h.FieldByName(s).SetAsString(t.FieldByName(s).AsString());
      h.FieldByName(QStringLiteral("mesiac")).SetAsInteger(t.FieldByName(QStringLiteral("MESIAC")).AsInteger());
      if (!z.FUpdate(true))
        throw EKolmar(QStringLiteral("Chyba pri aktualizácií denníka !"));
    }
    // Each line's row travels with the next line's save, the last one's with the
    // commit of the document's transaction, whose failure fails the document.
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri uložení zmien do denníka !"), ExceptionText(std::current_exception())));
    return false;
  }
}

void TUCT_UctRiadky::Vyprazdni() {
  tblUctRiadok.CreateDataSet();
  // The remembered number and its code are cleared together, so the next document's code is asked
  // for again.
  nDoklad = 0;
  sDoklad.clear();
}
