-- 2.64.49: the fixed assets' depreciation rows get their overview and the booking
-- of the year's tax depreciation in single-entry books, and the asset cards their
-- form, lookups, list and functions, as a new database has them.
\i create/601_fixed_asset_cards.sql
