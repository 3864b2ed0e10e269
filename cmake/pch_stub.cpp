// Holds the precompiled headers of its target.
