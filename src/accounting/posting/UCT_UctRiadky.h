#pragma once
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_UctRiadok.h"

#include <functional>

class TUCT_UctovanieBeh;

// The journal lines of the document being posted or reversed: the work table
// tblUctRiadok (in memory, one row per line, the fields of the journal plus the
// codes the posting dialog shows), filled line by line with Pridaj, merged with
// Zluc and written to ksz.dennik with UlozDennik. The accounts and the journal's
// record come from the run the document belongs to.
class TUCT_UctRiadky {
public:
  explicit TUCT_UctRiadky(TUCT_UctovanieBeh& beh);

  // The folder of the journal's lines.
  static constexpr int nZlozkaDennika = 23;

  TSYS_DataSet tblUctRiadok;

  // Checks one line and appends it; raises EKolmar with the refusal. bKontrola (a
  // bulk posting) refuses empty accounts and missing required dimensions; otherwise
  // the dialog completes them. A dimension the account does not require is dropped,
  // except in a reversal line. An account not in the chart or not valid in the
  // working year is reported without raising: a failure on the debit side (the write
  // then refuses), a warning on the credit side.
  void Pridaj(const TUctRiadok& riadok, bool bKontrola);
  // The accounts of lines aRiadky, read by the run at once before they are added one
  // by one.
  void NacitajUcty(const QList<TUctRiadok>& aRiadky);
  // Merges the posting lines ("Z") with equal accounts, dimensions, date and document
  // into one line with their total and the first one's other fields; lines whose total
  // is 0 vanish. Reversal lines stay first, in their order. False after a reported failure.
  bool Zluc();
  // Writes every row as a journal record through the run's journal record, in table
  // order; false after a reported failure. The last rows may travel with the
  // transaction's commit and fail there (TUCT_Uctovanie::Beh reports it).
  bool UlozDennik();

  // The field names of one side's dimensions in the work table and the journal.
  static QStringList StlpceStrany(const QString& sStrana);
  // One side (sStrana "md" or "dal") of a record whose fields are named as the
  // journal's; fPole gives a field's value by its name (null for none).
  static TUctStrana CitajStranu(const QString& sStrana, const std::function<QVariant(const QString&)>& fPole);

private:
  void Strana(const QString& sStrana, TUctStrana& s, const TUctRiadok& r, bool bKontrola, const QString& sT);
  void Zapis(const TUctRiadok& r);
  // The code of document nDoklad, asked of the run once for all of its lines.
  QString Doklad(int nDoklad);

  TUCT_UctovanieBeh& beh;
  int nDoklad = 0;
  QString sDoklad;

public:
  // No line, for the next document of the run; the work table keeps its fields.
  void Vyprazdni();
};
