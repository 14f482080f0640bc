// Placeholder until the library's exports are written.
