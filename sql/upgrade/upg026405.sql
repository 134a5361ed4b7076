-- The version of the first client databases of this program: the upgrades start
-- here, and a database of this version runs every upgrade above it. It changes
-- nothing itself.
SELECT 1
