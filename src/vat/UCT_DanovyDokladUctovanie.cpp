/*
 * Turns the lines of a VAT document into accounting lines, one for each document line, with the
 * VAT as the amount. Uctuj reads the VAT amounts and the cash desk's account ahead, then walks the
 * lines and pairs the account of the VAT code with a counter account from the posting template or
 * the cash desk. The two public functions differ in which of these accounts goes to md and which
 * to dal. A line that cannot be booked throws, so the caller gets no partial list.
 */
#include "vat/UCT_DanovyDokladUctovanie.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QHash>

namespace {

constexpr int nTriedaPokladne = 21;

// The account, unit and activity a line's VAT is booked against.
struct TProtiucet {
  // Zero stands for not set; a template without lines yields three zeros.
  int nUcet = 0, nUtvar = 0, nOkruh = 0;
};

// The VAT of each line of document nCislo, as its VAT record holds it (the first
// record of a line).
QHash<int, Currency> DPHRiadkov(TSYS_Connection& c, int nCislo) {
  QHash<int, Currency> a;
  const TSYS_Result dph = c.Exec(QStringLiteral("SELECT prv_riadok, dph FROM ksz.suma_dph WHERE prv_doklad = :d "
                                                "ORDER BY cislo_subjektu"),
                                 {{QStringLiteral("d"), nCislo}});
  for (int i = 0; i < dph.RowCount(); ++i)
    if (!a.contains(int(dph.AsInteger(i, 0))))
      a.insert(int(dph.AsInteger(i, 0)), dph.AsCurrency(i, 1));
  return a;
}

// The cash desk's account of cash document nPokladnicny.
int UcetPokladne(TSYS_Connection& c, int nPokladnicny) {
  return c.Value(QStringLiteral("SELECT p.ucet FROM ksz.pokladnicne_doklady_hlavicka h "
                                "JOIN ksz.pokladne p ON p.cislo_subjektu = h.pokladna "
                                "WHERE h.cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nPokladnicny}})
      .toInt();
}

// The accounts a document's lines are booked on, each read once per document.
struct TUcty {
  // Holds a reference to the connection and its own cache, and lives for one call of Uctuj, so
  // nothing read for one document is carried into the next.
  TSYS_Connection& c;
  QDate dDatum;
  QHash<int, TProtiucet> aKontacie; // by posting template

  // The first line of posting template nKontacia.
  TProtiucet Kontacia(int nKontacia) {
    // An empty result is stored as well, so a template without lines is not queried again for the
    // next document line.
    if (!aKontacie.contains(nKontacia)) {
      const TSYS_Result k = c.Exec(QStringLiteral("SELECT ucet, utvar, okruh FROM ksz.kontacia_polozka "
                                                  "WHERE cislo_subjektu = :k ORDER BY riadok LIMIT 1"),
                                   {{QStringLiteral("k"), nKontacia}});
      TProtiucet t;
      if (k.RowCount() > 0)
        t = {int(k.AsInteger(0, 0)), int(k.AsInteger(0, 1)), int(k.AsInteger(0, 2))};
      aKontacie.insert(nKontacia, t);
    }
    return aKontacie.value(nKontacia);
  }
};

// Walks p from its first line to its end, which moves the caller's position in that data set.
QList<TUctRiadok> Uctuj(TSYS_DataSet& h, TSYS_DataSet& p, bool bVstup) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const int nCislo = h.FieldByName("cislo_subjektu").AsInteger();
  const QString sRefer = h.FieldByName("refer").AsString();
  TUcty ucty{c, h.FieldByName("datum").AsDate(), {}};
  const QHash<int, Currency> aDPH = DPHRiadkov(c, nCislo);
  // A document made for a cash document books lines without template against the cash desk.
  const int nSuvisiaci = h.FieldByName("suv_doklad").AsInteger();
  // The class is asked for just when there is a related document; number 0 means there is none.
  const bool bPokladna = nSuvisiaci > 0 && GetTriedaSubjektu(nSuvisiaci) == nTriedaPokladne;
  const int nUcetPokladne = bPokladna ? UcetPokladne(c, nSuvisiaci) : 0;
  TUctStrana protistrana;
  // Partner and parznak are the same for the whole document and go to the counter side; the VAT
  // side carries its account alone.
  protistrana.nPartner = h.FieldByName("partner").AsInteger();
  protistrana.sParznak = h.FieldByName("parznak").AsString();

  QList<TUctRiadok> aRiadky;
  for (p.First(); !p.Eof(); p.Next()) {
    const int nRiadok = p.FieldByName(QStringLiteral("riadok")).AsInteger();
    const int nKontacia = p.FieldByName(QStringLiteral("kontacia")).AsInteger();
    const Currency nDPH = aDPH.value(nRiadok);
    // A line without a VAT record reads as zero and is refused here too. The test uses the amount
    // rounded to two places: 0.004 counts as zero, while 0.005 becomes 0.01 and passes.
    if (nDPH.RoundHalfUp(2) == Currency())
      throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" riadok č. ") +
                    QString::number(nRiadok) + QStringLiteral(" - suma DPH sa rovná nule !"));
    TUctStrana dan;
    dan.nUcet = UcetKoduDPH(p.FieldByName(QStringLiteral("sadzba")).AsInteger(), ucty.dDatum);
    TProtiucet proti;
    // The cash desk stands in just for a missing template. A line that has one uses it even when
    // the document belongs to a cash document.
    if (bPokladna && nKontacia < 1)
      proti.nUcet = nUcetPokladne;
    else if (nKontacia <= 0)
      throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer + QStringLiteral(" r. ") + QString::number(nRiadok)) +
                    QStringLiteral(" nemá vyplnenú kontáciu !"));
    else
      proti = ucty.Kontacia(nKontacia);
    // protistrana is reused for every line, so all three values are written each time. Otherwise a
    // line booked on the cash desk would keep the unit and activity of the line before it.
    protistrana.nUcet = proti.nUcet;
    protistrana.nUtvar = proti.nUtvar;
    protistrana.nOkruh = proti.nOkruh;
    TUctRiadok r;
    r.nDoklad = nCislo;
    r.nRiadok = nRiadok;
    // For a VAT of 20.00, an input document puts the account of the code on md and the counter
    // account on dal; an output document does the reverse with the same amount.
    r.md = bVstup ? dan : protistrana;
    r.dal = bVstup ? protistrana : dan;
    r.nSuma = nDPH;
    r.dDatum = QDateTime(ucty.dDatum, QTime(0, 0));
    aRiadky << r;
  }
  return aRiadky;
}

} // namespace

QList<TUctRiadok> UctujVstupnyDanovyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) { return Uctuj(h, p, true); }
QList<TUctRiadok> UctujVystupnyDanovyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) { return Uctuj(h, p, false); }
