#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <QString>
#include <QStringList>

// Defaults that new documents are offered, the invoice-number check and the year's
// shared posting accounts (ksz.spolocne_ucty). Every routine reports its own
// failure through SYS_Error and then answers with its neutral value (0 or false);
// a missing row is no failure. The reads take no locks: the values are advisory.

// Another invoice of table sTabulka (the header table, "ksz.pohladavky_hlavicka" for
// issued invoices, else received ones) has the number sCislo: for issued invoices
// any other (a failure is reported), for received ones another of partner nPartner
// (a notice). The invoice nFaktura itself never counts.
bool ExistujeCisloFaktury(int nFaktura, int nPartner, const QString& sCislo, const QString& sTabulka);
// The default own bank account of currency nMena; 0 when none.
int GetPredvolenyUcet(int nMena);
// The own bank account nUcet pays the transaction tax.
bool JeTransakcnyUcet(int nUcet);
// The payment method with the code "01"; 0 when none.
int GetPredvolenySposobUhrady();
// The default invoice text after the items (bZa) or before them; 0 when none.
int GetPredvolenyText(bool bZa);
// The working year's default code of the VAT control statement for new documents of
// kind sDruh ("BV", "POKL", "PRIJPRED", "POSPRED", "EPOH", "EPOHINE", "EZAV",
// "EZAVINE"), or its switch "A"/"N" for showing the statement's data on documents
// (sDruh "ANONIE"); the characters the setting has at the kind's position, fewer when
// it is shorter. Any other kind: "XX".
QString GetKodKV(const QString& sDruh);
// The kinds whose codes konfig_kod_kv packs, in their order: two characters each,
// separated by "|", the display flag after the last.
const QStringList& DruhyKodKV();
// The working year's single-entry kind of a loan: received (sDruh "P") or repaid.
int GetDruhPVUver(const QString& sDruh);
// Column sStlpec (a column name chosen by the calling code, any letter case) of
// the shared accounts of year sRok; 0 when the year has no row.
int GetSpolocnyUcet(const QString& sRok, const QString& sStlpec);
// The read of the working year's shared accounts as GetSpolocnyUcet asks it, for a
// caller that sends it ahead in a trip of its own (a posting rule's TVopred); none
// when its rows are kept already.
QList<TSYS_Connection::TRead> SpolocneUctyVopred();
// The receivable or payable account of document kind sDruh ("OF", "OZ", "OI",
// "DF", "DZ", "DI"; any other by its type sTyp "I" or "U"). An account nUcet given
// on the document wins for invoices and other receivables and payables, never for
// advances.
int GetSpolocnyUcetDruhu(const QString& sRok, const QString& sDruh, const QString& sTyp, int nUcet);
