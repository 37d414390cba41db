// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public final class System {
    private System() {
    }

    public static long currentTimeMillis() {
        throw new RuntimeException();
    }

    public static void arraycopy(Object src, int srcPosition, Object dst, int dstPosition,
                                 int length) {
        throw new RuntimeException();
    }

    public static void gc() {
        throw new RuntimeException();
    }
}
