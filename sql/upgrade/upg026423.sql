-- 2.64.23: the VAT code of the triangular trade's deduction (§ 69 ods. 7) moves
-- from 009 to 013, where a new database has it: 009 is the code whose deduction
-- waits until the received invoice is paid, which the VAT period closing carries to
-- the next period. Its register row is renumbered, so that the documents, which
-- hold the code's record number, keep their amounts and return lines. A database
-- that has no delivered 009, or whose 013 is already the delivered one, stays as it
-- is; one whose 013 is a code of the firm's own is refused whole, for two codes of
-- one number would be told apart by nobody.
DO $$
DECLARE
  nTrojstranny integer;
  nVlastny integer;
BEGIN
  SELECT s.cislo_subjektu INTO nTrojstranny
    FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu
   WHERE s.zlozka = 26 AND rtrim(s.refer) = '009' AND h.systemovy = 'A' AND h.strana = 'VST';
  IF nTrojstranny IS NULL THEN
    RETURN;
  END IF;
  SELECT s.cislo_subjektu INTO nVlastny
    FROM ksz.subjekty s LEFT JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu
   WHERE s.zlozka = 26 AND rtrim(s.refer) = '013'
   ORDER BY (coalesce(h.systemovy, 'N') = 'A') DESC
   LIMIT 1;
  IF nVlastny IS NOT NULL THEN
    IF EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka h WHERE h.cislo_subjektu = nVlastny AND h.systemovy = 'A') THEN
      RETURN;
    END IF;
    RAISE EXCEPTION 'Kód DPH 013 je vlastný kód firmy: kód DPH trojstranného obchodu nie je možné presunúť z 009 na 013 ! '
                    'Databáza zostala bez zmeny.';
  END IF;
  UPDATE ksz.subjekty SET refer = '013', datum_zmeny = localtimestamp WHERE cislo_subjektu = nTrojstranny;
END
$$;
GO

-- The application role writes only the stored parameters its functions keep, so
-- that no session sets the koruna back for the euro conversion's reopening of 2008,
-- by the creation script itself.
\i create/021_parameter_rights.sql
