/* Stands in for EXCEL.EXE: the installer only asks Windows whether it is a 32-bit or a
   64-bit program, so any real program of the right kind will do. */
int main(void) { return 0; }
