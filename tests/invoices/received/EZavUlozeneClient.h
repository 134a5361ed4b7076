#pragma once
#include "invoices/EpohClient.h"

#include <QList>

// The client of TEpohClient (double entry, 2026, a monthly payer with June open) with
// an input VAT code of 20 % on 343010, an expense template on 501001 and the year's
// supplier, provided-advance and exchange accounts on accounts of their own that
// carry the partner and the pairing symbol. Received invoices and provided advances
// are written here straight into their tables as a saved invoice leaves them: the
// header's sums from its lines and VAT records, each line with a VAT code with its
// VAT record, each drawing line drawn from its advance.
struct TEZavUlozeneClient {
  static constexpr int nZlozka = 31;

  explicit TEZavUlozeneClient(bool bPrvyRok = true);

  struct TRiadok {
    const char* sSuma = "100"; // without VAT; on a drawing line what it draws (positive)
    bool bDPH = false;         // with the 20 % code (a drawing line: when its advance has it)
    int nZaloha = 0;           // the advance it draws
    const char* sRozdiel = "0"; // the residue of rates settled on a drawing line
  };
  // A received invoice of symbol sSymbol delivered on 5 June, issued on 8 June and
  // received on 10 June 2026, on the supplier account or, with nUcetFaktury, on that
  // account; the ordinary lines get the expense template. Its record number.
  int Faktura(const char* sSymbol, const QList<TRiadok>& aRiadky, int nUcetFaktury = 0);
  // A provided advance of the partner, symbol Z001, issued 1 March 2026, of sSuma euro
  // with the 20 % code when bDPH, nothing drawn.
  int Zaloha(const char* sSuma, bool bDPH);
  // A query's text (bound :d = nDoklad).
  QString Text(const QString& sSql, int nDoklad = 0) { return t.Text(sSql, nDoklad); }
  // An analytic account of the chart valid from 2025 whose sides carry the partner
  // and the pairing symbol when bPartner.
  int Ucet(const char* sRefer, bool bPartner = false);
  void Rok(const char* sStlpec, const char* sHodnota);

  TEpohClient t;
  int nKodVstup = 0, nKontacia = 0, nDod = 0, nPospred = 0, nPospredDPH = 0;
  int nStraty = 0, nZisky = 0, nUtvarKurz = 0, nOkruhKurz = 0;

private:
  int nFaktur = 0;
  // A VAT record of input VAT of line nRiadok of document nDoklad, in June 2026.
  void ZaznamDPH(int nDoklad, int nRiadok, const Currency& nZaklad, const Currency& nDPH, bool bCerpanie);
};
