#pragma once
#include "reports/documents/REP_DokladForm.h"

// One kind of posting voucher: what tells the fourteen apart.
struct TREP_RozuctPopis {
  const char* sTrieda;   // the registered class name the catalogue names
  const char* sNazov;    // the caption
  const char* sTabulka;  // the header table; the alias h
  const char* sPolozky;  // the lines joined one master row each (alias l), or null
  const char* sStlpce;   // the header query's own columns
  const char* sSpojenia; // the header query's own joins
  const char* sSablona;  // the template
  const char* sObjekt;   // the template's heading object replaced, or null
  const char* sNadpis;   // its new text
  bool bTM;              // sets the main currency's code
  bool bPoRiadkoch;      // the journal ordered also by the source line
};

// "Rozúčtovanie dokladu": the current or the marked documents of one kind with
// the journal lines their posting made ("Detail Data", by each document) and the
// places for the signatures of who posted, checked and approved them, all three
// printing the firm's second signature picture only when it is kept.
class TREP_RozuctForm : public TREP_DokladForm {
  Q_OBJECT
public:
  explicit TREP_RozuctForm(const TREP_RozuctPopis& popis);
  bool FRun() override;
  bool FSaveParams() override { return true; }
  void VFocus() override;

  // The kinds, each registered under its class name.
  static const TREP_RozuctPopis aDruhy[14];

  std::unique_ptr<TSYS_DataSet> Hlavicky(), Dennik();

  const TREP_RozuctPopis& popis;
  QCheckBox *chkRozuctoval = nullptr, *chkKontroloval = nullptr, *chkSchvalil = nullptr;

  // The journal lines ("Detail Data") of the source documents meeting sPodmienka
  // (over the journal j, its parameters set by fParametre), in the order sPoradie:
  // each side's codes and pair sign, the amount, month, transfer flag and the source
  // document's code.
  static std::unique_ptr<TSYS_DataSet> RiadkyDennika(const QString& sPodmienka, const QString& sPoradie,
                                                     const std::function<void(TSYS_DataSet&)>& fParametre = {});
};
