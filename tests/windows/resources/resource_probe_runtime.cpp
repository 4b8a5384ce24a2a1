// A DLL of our own for resource_probe to import: the resource check must
// reject any import outside the Windows system set, however it is linked.
extern "C" __declspec(dllexport) int resource_probe_value();

extern "C" __declspec(dllexport) int resource_probe_value() {
  return 0;
}
