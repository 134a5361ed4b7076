#pragma once
#include "system/ui/forms/PartnerClient.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QStringList>

// The sample partners P00001 ... and a class of documents (9101, folder 9101) that
// name a partner in their header (ksz.smp_doklad.partner) and in their lines
// (ksz.smp_doklad_pol.partner), with relations offering the related tabs on the
// partners' folder 9001:
//   9201 "Doklady partnera"   header column
//   9202 "Doklady v položkách" line column (through atribut_real)
//   9203 "Karta roka"          owned by a per-year card: never offered
//   9204 "Chybný vzťah"        its column name is no identifier
//   9205 "Bez prehľadu"        its class has no registered overview
// and 9206 "Iná zložka" on another folder only. No tab is chosen yet.
// Documents: D00001 (header P00001, line P00003), D00002 (header P00002, line
// P00001), D00003 (header P00001); X00001 is a row of the document table whose
// register row lies in the partners' folder: no related list shows it.
struct TFormTabsClient : TPartnerClient {
  static constexpr int nTriedaDokladov = 9101;
  static constexpr int nZlozkaDokladov = 9101;

  TFormTabsClient();
  // Chooses the tabs of the partners' folder as the catalogue would hold them.
  void ChooseTabs(const QList<int>& aVztahy);
  // The chosen relations of a folder, by number.
  QList<int> ChosenTabs(int nZlozka = SampleModule::nZlozka);
};

// The codes of the rows the related list shows, in its order.
QStringList ListedRefers(const TSYS_PrehladGridForm& prehlad);

// The overview of the sample documents, registered under its class name. Its SELECT
// line holds a WHERE of its own (the lines counted), which is not the list's.
class TFTB_DokladPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TFTB_DokladPrehlad();
};
