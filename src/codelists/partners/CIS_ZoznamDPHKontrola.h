#pragma once
#include <QSet>
#include <QString>

class TSYS_PrehladGridForm;

// The checks of the marked partners against the tax authority's lists: function
// 131 looks a partner's VAT number up in the list of VAT payers, function 147 the
// pair of VAT number and IBAN in the list of VAT payers' accounts. Both download
// the list's ZIP archive when asked, take from it only the list's file, read the
// file once into a set and then write the results in a transaction of their own,
// after the network work; a run that reported a failure stores nothing.
class TCIS_ZoznamDPHKontrola {
public:
  static const TCIS_ZoznamDPHKontrola& Platitelia(); // function 131
  static const TCIS_ZoznamDPHKontrola& Ucty();       // function 147

  QString sArchiv, sSubor;   // ds_dphs.zip, ds_dphs.xml
  QString sKoren, sSkupina;  // the list's root and the group of its items
  QString sUrlKluc, sUrlPredvolena;
  bool bIban = false;        // items are pairs of VAT number and IBAN
  QString sZahajenie, sUspech, sNeuspech; // the frame's messages

  // The work folder of the lists, with a trailing "/".
  static QString Priecinok();
  // The download address of kolmarx.ini.
  QString Url() const;
  // The list's date on disk as "dd.mm.yyyy"; '' when there is no list file. Raises
  // EKolmar when the file cannot be read.
  QString DatumZoznamu() const;
  // Unpacks from the archive only the list's file, into the folder through a
  // temporary name; other members are never written. Raises EKolmar.
  void Rozbal(const QString& sArchivCesta, const QString& sPriecinok) const;
  // The items of the list file: VAT numbers, or "VAT number|IBAN". Raises EKolmar.
  QSet<QString> Citaj(const QString& sCesta) const;

  // The function's run over the marked partners of the overview, with the
  // dialog's values URL and STAHOVAT.
  void Spusti(TSYS_PrehladGridForm& prehlad) const;
};
