// Keeps the accessories library non-empty until its first module lands.
