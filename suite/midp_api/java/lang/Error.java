// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public class Error extends Throwable {
    public Error() {
    }

    public Error(String message) {
    }
}
